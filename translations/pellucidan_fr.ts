<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BulkInfoPanel</name>
    <message>
        <source>Affected Characters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add entry to the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove entry from the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds all items to the selected characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Character Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Entries!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add entries to apply to the selected characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulk Info Applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bulk info has been applied to the selected characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CharactersTab</name>
    <message>
        <source>Create your characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailed info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow POV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motivation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Epiphany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One sentence&lt;br/&gt;summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One paragraph&lt;br/&gt;summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected character(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected character(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Character Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulk Info Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un-applied data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are un-applied entries in this tab. Discard them?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebugTab</name>
    <message>
        <source>Debug info. Sometimes useful.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorTab</name>
    <message>
        <source>Write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a text in the project tree to write it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Story line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExporterSettings</name>
    <message>
        <source>Could not read the exporter settings &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at offset %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the exporter settings &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Enter information about your book, and yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HTML</name>
    <message>
        <source>HTML</source>
        <comment>&lt;p&gt;Basic HTML output, made from the Markdown compile with the cmark-gfm Markdown converter.&lt;/p&gt;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML</source>
        <comment>the cmark-gfm Markdown library</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML</source>
        <comment>HTML files (*.html);; Any files (*)</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageTooltip</name>
    <message>
        <source>The image path or URL is incomplete or malformed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The protocol &quot;%1&quot; is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image &quot;%1&quot; is too large to preview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an image that can be shown: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemStandIn</name>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MDEditCompleter</name>
    <message>
        <source>Insert reference</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MDEditView</name>
    <message>
        <source>%1 (CTRL+Click to open)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>General info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One sentence summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motivation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Epiphany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One paragraph summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailed info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Situation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One page summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project %1 could not be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project %1 loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project %1 loaded with some errors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> * %1 wasn&apos;t found in project file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project %1 loaded with some errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files not loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following files were not loaded and appear to be open in another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 does not exist. Has it been moved or deleted?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: Project %1 not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to project </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This session is not being logged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A log file is a Work in Progress!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> will continue to be written to until Pellucidan is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It will now be displayed in your file manager, but is of limited use until you close Pellucidan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error was encountered while trying to show the log file below in your file manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheat Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 stands where this project&apos;s lock goes, so another program may be using the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was opened on the computer %1 (process %2, since %3, version %4). It may still be open there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is open in another Pellucidan on this computer (process %1, since %2, version %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project %1 is in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two programs saving the same project overwrite each other&apos;s work. Open it read-only to look without saving, or open it anyway if you are sure the other one is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: No backup of project %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: Project %1 not saved: it is open in another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore from backup…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;mpile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Labels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Level 1 (setext)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level &amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level &amp;1 (atx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&amp;evel 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level &amp;3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level &amp;4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level &amp;5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level &amp;6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Strike</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verbatim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Su&amp;perscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsc&amp;ript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Comment line(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unordered list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ordered list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;lockquote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;mment block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear &amp;formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;ove Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;erge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Split…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sp&amp;lit at cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go &amp;back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go &amp;forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Simple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fiction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spellcheck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Frequency Analyzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Targets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft and session word count targets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show help texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to obtain technical support for Pellucidan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Locate log file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate log file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate the diagnostic log file used for this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Pellucidan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organi&amp;ze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Navigate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install %1%2 to use spellcheck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no installed dictionaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2 is not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following files were not saved and appear to be open in another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project %1 saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program changed these files of the project since they were opened or saved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving now would replace them with your version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the version on disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite with my version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep both (save mine as a copy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files changed by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program changed these texts of the project:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They have no unsaved changes here. Load the new versions?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texts changed by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Loaded the new versions of %n text(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutlineTab</name>
    <message>
        <source>Create the outline of your masterpiece.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotsTab</name>
    <message>
        <source>Develop plots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add plot step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected plot step(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectLock</name>
    <message>
        <source>%1 is not a lock file of this program; it is left alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project is in use (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the lock file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectPage</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Story line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SummaryTab</name>
    <message>
        <source>What if...?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Situation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The basic situation, in the form of a &apos;What if...?&apos; question. Ex: &apos;What if the most dangerous
     evil wizard wasn&apos;t able to kill a baby?&apos; (Harry Potter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One sentence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take time to think about a one sentence (~50 words) summary of your book. Then expand it to
     a paragraph, then to a page, then to a full summary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One sentence summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One paragraph summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand each sentence of your one paragraph summary to a paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One page summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (~%1 pages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words: %1%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorldTab</name>
    <message>
        <source>Build worlds.  Create hierarchy of broad categories down to specific details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Populates with empty data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source of passion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source of conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Pellucidan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright &amp;copy; The Pellucidan developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNU General Public License Version 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Versions in Use:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>atomicfile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>basicExporter</name>
    <message>
        <source>No command for %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>basicFormat</name>
    <message>
        <source>%1 is not implemented yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No content. Nothing saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>characterModel</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New character</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>collapsibleDockWidgets</name>
    <message>
        <source>Dock Widgets Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>collapsibleGroupBox2</name>
    <message>
        <source>Toggle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corkDelegate</name>
    <message>
        <source>Full summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One line summary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>exporterDialog</name>
    <message>
        <source>%1 (not implemented yet)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>exporterSettings</name>
    <message>
        <source>Could not process regular expression: 
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>helpLabel</name>
    <message>
        <source>If you don&apos;t wanna see me, you can hide me in Help menu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>importanceTree</name>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>markdown</name>
    <message>
        <source>markdown</source>
        <comment>&lt;p&gt;Just like plain text, excepts adds markdown titles.&lt;/p&gt;&lt;p&gt;Presupposes that texts are formatted in markdown.&lt;/p&gt;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>markdown</source>
        <comment>Markdown files (*.md);; Any files (*)</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>outlineBasics</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;You&apos;re about to delete {} item(s).&lt;/b&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About to remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re about to delete {} item(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show this warning in the future.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select at least two items. Folders are ignored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All items must be on the same level (share the same parent).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open {} items in new tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open {} in a new tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set POV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Custom Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter icons</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>outlineCharacterDelegate</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>outlineItem</name>
    <message>
        <source>{} words / {} ({})</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{} words</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>outlineModel</name>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pandocConverter</name>
    <message>
        <source>pandoc failed with exit status %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pandocExporter</name>
    <message>
        <source>pandocExporter</source>
        <comment>&lt;p&gt;A universal document converter. Can be used to convert Markdown to a wide range of other formats.&lt;/p&gt;&lt;p&gt;Website: &lt;a href=&apos;https://pandoc.org&apos;&gt;https://pandoc.org&lt;/a&gt;&lt;/p&gt;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pandocExporter</source>
        <comment>Install pandoc to benefit from a wide range of export formats (DocX, ePub, PDF, etc.)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pandocExporter</source>
        <comment>No command for pandoc.</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pandocFormat</name>
    <message>
        <source>pandocFormat</source>
        <comment>Could not write &quot;%1&quot;: %2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pandocFormat</source>
        <comment>pandoc wrote no output file.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pandocFormat</source>
        <comment>%1 cannot be exported: it needs %2</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pandocPDF</name>
    <message>
        <source>pandocExporter</source>
        <comment>PDF files (*.pdf);; Any files (*)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pandocExporter</source>
        <comment>Needs LaTeX to be installed.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pandocExporter</source>
        <comment>a valid LaTeX installation. Pandoc recommendations can be found on: &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt;. If you want Unicode support, you need XeLaTeX.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pandocExporter</source>
        <comment>PDF export needs a LaTeX installation with pdflatex or xelatex on the search path (on Debian or Ubuntu: apt install texlive-latex-recommended, or texlive-xetex for Unicode support). See %1.</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pellucidanExporter</name>
    <message>
        <source>pellucidanExporter</source>
        <comment>&lt;p&gt;Default exporter, provides basic formats used by other exporters.&lt;/p&gt;</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>plainText</name>
    <message>
        <source>plainText</source>
        <comment>Plain text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plainText</source>
        <comment>&lt;p&gt;Simplest export to plain text. Allows you to use your own markup not understood&lt;/p&gt;&lt;p&gt;by Pellucidan, for example &lt;a href=&apos;https://fountain.io&apos;&gt;Fountain&lt;/a&gt;.&lt;/p&gt;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plainText</source>
        <comment>Text files (*.txt);; Any files (*)</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>plotDelegate</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Promise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try / Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes but</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freytag&apos;s pyramid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rising action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falling action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three acts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Inciting event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Turning point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Reversal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Disaster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Stand up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Climax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Ending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hero&apos;s journey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordinary world</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call to adventure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refusal of the call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting with mentor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossing the Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abyss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reward / Revelation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atonement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>plotModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>plotTreeView</name>
    <message>
        <source>**Plot:** %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>projectBackup</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large to back up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a damaged archive (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 that holds the project&apos;s files is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot build the backup of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a project file name (*.plq).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists; a backup is only ever restored as a new project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large to be a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a backup archive.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>projectTemplates</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty fiction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Novel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Novella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trilogy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty non-fiction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Research paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-fiction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Total:&lt;/b&gt; {} words (~ {} pages)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>references</name>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to {}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stats:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POV:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short summary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long summary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motivation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Epiphany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longer summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailed info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POV of:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a reference: {}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown reference: {}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Unknown reference:&lt;/b&gt; {}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder: &lt;b&gt;{}&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text: &lt;b&gt;{}&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character: &lt;b&gt;{}&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot: &lt;b&gt;{}&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World: &lt;b&gt;{}&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referenced in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character reference {} not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text reference {} not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot reference {} not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World reference {} not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to identify reference type: {}.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sldImportance</name>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>splitDialog</name>
    <message>
        <source>&lt;p&gt;Split selected item(s) at the given mark.&lt;/p&gt;&lt;p&gt;When one of the selected items is a folder, the split is applied recursively to &lt;i&gt;all&lt;/i&gt; of its children.&lt;/p&gt;&lt;p&gt;The mark can contain these escape sequences:&lt;ul&gt;&lt;li&gt;&lt;b&gt;&lt;code&gt;\n&lt;/code&gt;&lt;/b&gt;: line break&lt;/li&gt;&lt;li&gt;&lt;b&gt;&lt;code&gt;\t&lt;/code&gt;&lt;/b&gt;: tab&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;Mark:&lt;/b&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>textEditView</name>
    <message>
        <source>Various</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add to dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelling Suggestions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Correction Suggestions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Correction Suggestion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove from custom dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Plot Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New World Item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>treeView</name>
    <message>
        <source>Expand {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>welcome</name>
    <message>
        <source>Idea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Research</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TODO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellucidan project (*.plq)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a template on the left to see its parts and word goals, or open a demo project to look around.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add word count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next time, automatically open last project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore from backup…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>words each.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellucidan project (*.plq);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files are not part of the project but stand where it must be saved:
%1

Move them aside (renamed with &quot;.old&quot;) and save?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files in the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite existing project %1 ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project backups (*.zip);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save restored project as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Choose a new name for the restored project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create a folder in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>worldModel</name>
    <message>
        <source>New item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fantasy world building</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topography</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wild life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Races</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diseases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cultural</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Education</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Science</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bodily language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Religion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Government</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Politics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender roles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music and arts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Military</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courtship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demography</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magic system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magical objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magical places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magical races</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Important places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Important objects</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
