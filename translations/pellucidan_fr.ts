<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BulkInfoPanel</name>
    <message>
        <source>Affected Characters:</source>
        <translation>Personnages concernés&#xa0;:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Add entry to the list.</source>
        <translation>Ajouter une entrée à la liste.</translation>
    </message>
    <message>
        <source>Remove entry from the list.</source>
        <translation>Retirer l’entrée de la liste.</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Appliquer les modifications</translation>
    </message>
    <message>
        <source>Adds all items to the selected characters.</source>
        <translation>Ajoute toutes les entrées aux personnages sélectionnés.</translation>
    </message>
    <message>
        <source>Add Character Info</source>
        <translation>Ajouter une information de personnage</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur&#xa0;:</translation>
    </message>
    <message>
        <source>No Entries!</source>
        <translation>Aucune entrée&#x202f;!</translation>
    </message>
    <message>
        <source>Please add entries to apply to the selected characters.</source>
        <translation>Veuillez ajouter des entrées à appliquer aux personnages sélectionnés.</translation>
    </message>
    <message>
        <source>Bulk Info Applied</source>
        <translation>Informations appliquées</translation>
    </message>
    <message>
        <source>The bulk info has been applied to the selected characters.</source>
        <translation>Les informations ont été appliquées aux personnages sélectionnés.</translation>
    </message>
</context>
<context>
    <name>CharactersTab</name>
    <message>
        <source>Create your characters.</source>
        <translation>Créez vos personnages.</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>Informations de base</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Detailed info</source>
        <translation>Informations détaillées</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Importance</source>
        <translation>Importance</translation>
    </message>
    <message>
        <source>Allow POV</source>
        <translation>Autoriser le point de vue</translation>
    </message>
    <message>
        <source>Motivation</source>
        <translation>Motivation</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Conflit</translation>
    </message>
    <message>
        <source>Epiphany</source>
        <translation>Épiphanie</translation>
    </message>
    <message>
        <source>One sentence&lt;br/&gt;summary</source>
        <translation>Résumé en&lt;br/&gt;une phrase</translation>
    </message>
    <message>
        <source>One paragraph&lt;br/&gt;summary</source>
        <translation>Résumé en&lt;br/&gt;un paragraphe</translation>
    </message>
    <message>
        <source>Delete selected character(s)?</source>
        <translation>Supprimer le ou les personnages sélectionnés&#x202f;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected character(s)?</source>
        <translation>Voulez-vous vraiment supprimer le ou les personnages sélectionnés&#x202f;?</translation>
    </message>
    <message>
        <source>Add Character Info</source>
        <translation>Ajouter une information de personnage</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur&#xa0;:</translation>
    </message>
    <message>
        <source>Bulk Info Manager</source>
        <translation>Gestionnaire d’informations groupées</translation>
    </message>
    <message>
        <source>Un-applied data!</source>
        <translation>Données non appliquées&#x202f;!</translation>
    </message>
    <message>
        <source>There are un-applied entries in this tab. Discard them?</source>
        <translation>Cet onglet contient des entrées non appliquées. Les abandonner&#x202f;?</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Personnages</translation>
    </message>
    <message>
        <source>Colour of the character</source>
        <translation>Couleur du personnage</translation>
    </message>
    <message>
        <source>They will also be removed from these plots: %1.</source>
        <translation>Ils seront aussi retirés de ces intrigues : %1.</translation>
    </message>
</context>
<context>
    <name>ConflictsBar</name>
    <message>
        <source>Review…</source>
        <translation>Examiner…</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Hide this bar until the copies change</source>
        <translation>Masquer cette barre jusqu’à ce que les copies changent</translation>
    </message>
    <message numerus="yes">
        <source>A sync service left %n conflict copy(s) of files of this project beside them. They are not part of the project until you review them.</source>
        <translation>
            <numerusform>Un service de synchronisation a laissé %n copie de conflit d’un fichier de ce projet à côté de lui. Elle ne fait pas partie du projet tant que vous ne l’avez pas examinée.</numerusform>
            <numerusform>Un service de synchronisation a laissé %n copies de conflit de fichiers de ce projet à côté d’eux. Elles ne font pas partie du projet tant que vous ne les avez pas examinées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DebugTab</name>
    <message>
        <source>Debug info. Sometimes useful.</source>
        <translation>Informations de débogage. Parfois utiles.</translation>
    </message>
</context>
<context>
    <name>EditorTab</name>
    <message>
        <source>Write.</source>
        <translation>Écrivez.</translation>
    </message>
    <message>
        <source>Project tree</source>
        <translation>Arborescence du projet</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>New text</source>
        <translation>Nouveau texte</translation>
    </message>
    <message>
        <source>Remove the selected items</source>
        <translation>Retirer les éléments sélectionnés</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find in this text</source>
        <translation>Chercher dans ce texte</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Occurrence précédente (Maj+F3)</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Occurrence suivante (F3)</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Match words</source>
        <translation>Mots entiers</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Remplacer par</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Preserve case</source>
        <translation>Conserver la casse</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Invalide</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Aucune occurrence</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <translation>
            <numerusform>%n occurrence</numerusform>
            <numerusform>%n occurrences</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n replaced</source>
        <translation>
            <numerusform>%n remplacée</numerusform>
            <numerusform>%n remplacées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrequencyTableModel</name>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
</context>
<context>
    <name>FullscreenPage</name>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (lecture seule)</translation>
    </message>
    <message>
        <source>newtheme</source>
        <translation>nouveautheme</translation>
    </message>
    <message>
        <source>New theme</source>
        <translation>Nouveau thème</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The theme could not be created:
%1</source>
        <translation>Le thème n’a pas pu être créé&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The theme could not be deleted:
%1</source>
        <translation>Le thème n’a pas pu être supprimé&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Thèmes</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Arabic (Saudi Arabia)</source>
        <translation>Arabe (Arabie saoudite)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>English (Great Britain)</source>
        <translation>Anglais (Grande-Bretagne)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persan</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonésien</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Norwegian Bokmål</source>
        <translation>Norvégien bokmål</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portugais (Brésil)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugais (Portugal)</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Roumain</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Svenska</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainien</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chinois (simplifié)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Chinois (traditionnel)</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Paramètres de l’application</translation>
    </message>
    <message>
        <source>Restarting Pellucidan ensures all settings take effect.</source>
        <translation>Redémarrer Pellucidan garantit la prise en compte de tous les paramètres.</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Style&#xa0;:</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation>Suivre le bureau</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <translation>Apparence&#xa0;:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Taille de police&#xa0;:</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Automatically load last project on startup</source>
        <translation>Charger automatiquement le dernier projet au démarrage</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Automatically save every</source>
        <translation>Enregistrer automatiquement toutes les</translation>
    </message>
    <message>
        <source>minutes.</source>
        <translation>minutes.</translation>
    </message>
    <message>
        <source>If no changes during</source>
        <translation>S’il n’y a aucune modification pendant</translation>
    </message>
    <message>
        <source>seconds.</source>
        <translation>secondes.</translation>
    </message>
    <message>
        <source>Save on project close</source>
        <translation>Enregistrer à la fermeture du projet</translation>
    </message>
    <message>
        <source>Save to one single file</source>
        <translation>Enregistrer dans un seul fichier</translation>
    </message>
    <message>
        <source>If you check this option, your project will be saved as one single file. Easier to copy or backup, but does not allow collaborative editing, or versioning.</source>
        <translation>Si vous cochez cette option, votre projet sera enregistré dans un seul fichier. Plus facile à copier ou à sauvegarder, mais ne permet ni l’édition collaborative ni la gestion de versions.</translation>
    </message>
    <message>
        <source>If this is unchecked, your project will be saved as a folder containing many small files.</source>
        <translation>Si cette option est décochée, votre projet sera enregistré sous la forme d’un dossier contenant de nombreux petits fichiers.</translation>
    </message>
    <message>
        <source>Show progress in chars next to words</source>
        <translation>Afficher la progression en caractères à côté des mots</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Make a backup when a project closes</source>
        <translation>Faire une sauvegarde à la fermeture d’un projet</translation>
    </message>
    <message>
        <source>A copy of the project goes to the backups folder of Pellucidan&apos;s data folder when you close it, if it changed since the last backup.</source>
        <translation>Une copie du projet est rangée dans le dossier des sauvegardes du dossier de données de Pellucidan quand vous le fermez, s’il a changé depuis la dernière sauvegarde.</translation>
    </message>
    <message>
        <source>Backups kept per project:</source>
        <translation>Sauvegardes conservées par projet&#xa0;:</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Enter information about your book, and yourself.</source>
        <translation>Saisissez les informations sur votre livre et sur vous-même.</translation>
    </message>
    <message>
        <source>Book information</source>
        <translation>Informations sur le livre</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Sous-titre</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Tome</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
</context>
<context>
    <name>HTML</name>
    <message>
        <source>&lt;p&gt;Basic HTML output, made from the Markdown compile with the cmark-gfm Markdown converter.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sortie HTML simple, produite à partir de la compilation Markdown avec le convertisseur Markdown cmark-gfm.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>the cmark-gfm Markdown library</source>
        <translation>la bibliothèque Markdown cmark-gfm</translation>
    </message>
    <message>
        <source>HTML files (*.html);; Any files (*)</source>
        <translation>Fichiers HTML (*.html);; Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>ImageTooltip</name>
    <message>
        <source>The image path or URL is incomplete or malformed.</source>
        <translation>Le chemin ou l’URL de l’image est incomplet ou mal formé.</translation>
    </message>
    <message>
        <source>The protocol &quot;%1&quot; is not supported.</source>
        <translation>Le protocole «&#xa0;%1&#xa0;» n’est pas pris en charge.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>The image &quot;%1&quot; is too large to preview.</source>
        <translation>L’image «&#xa0;%1&#xa0;» est trop grande pour être prévisualisée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an image that can be shown: %2</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une image affichable&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>%1 cannot be read: it does not exist or is a broken link.</source>
        <translation>%1 ne peut pas être lu&#xa0;: il n’existe pas ou est un lien rompu.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 is too large to import (%2 MB; at most %3 MB).</source>
        <translation>%1 est trop volumineux pour être importé (%2 Mo&#x202f;; au plus %3 Mo).</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is too large to import.</source>
        <translation>%1 est trop volumineux pour être importé.</translation>
    </message>
    <message>
        <source>Folder Import</source>
        <translation>Importation de dossier</translation>
    </message>
    <message>
        <source>The folders nest more than %1 levels deep; nothing was imported.</source>
        <translation>Les dossiers s’imbriquent sur plus de %1 niveaux&#x202f;; rien n’a été importé.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: %2</source>
        <translation>Le dossier %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>The folder holds more than %1 MB of text; nothing was imported.</source>
        <translation>Le dossier contient plus de %1 Mo de texte&#x202f;; rien n’a été importé.</translation>
    </message>
    <message>
        <source>Folder import</source>
        <translation>Importation de dossier</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Info:&lt;/b&gt; Imports a whole directory structure. Folders are added as folders, and plaintext documents within (you chose which ones by extension) are added as scene.&lt;/p&gt;&lt;p&gt;Only text files are supported (not images, binary or others).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Info&#xa0;:&lt;/b&gt; importe toute une arborescence. Les dossiers sont ajoutés comme dossiers, et les documents texte qu’ils contiennent (choisis par leur extension) comme textes.&lt;/p&gt;&lt;p&gt;Seuls les fichiers texte sont pris en charge (pas les images, fichiers binaires ou autres).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Include only those extensions:</source>
        <translation>N’inclure que ces extensions&#xa0;:</translation>
    </message>
    <message>
        <source>Comma separated values</source>
        <translation>Valeurs séparées par des virgules</translation>
    </message>
    <message>
        <source>Sort items by name</source>
        <translation>Trier les éléments par nom</translation>
    </message>
    <message>
        <source>Import folder then files</source>
        <translation>Importer le dossier puis les fichiers</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n’est pas un dossier.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>There is no folder with the ID %1 to import under.</source>
        <translation>Aucun dossier d’identifiant %1 sous lequel importer.</translation>
    </message>
    <message>
        <source>The import would nest items more than %1 levels deep; nothing was imported.</source>
        <translation>L’importation imbriquerait des éléments sur plus de %1 niveaux&#x202f;; rien n’a été importé.</translation>
    </message>
    <message>
        <source>The items could not be added to the outline.</source>
        <translation>Les éléments n’ont pas pu être ajoutés au plan.</translation>
    </message>
    <message>
        <source>Markdown Import</source>
        <translation>Importation Markdown</translation>
    </message>
    <message>
        <source>Markdown import</source>
        <translation>Importation Markdown</translation>
    </message>
    <message>
        <source>&lt;b&gt;Info:&lt;/b&gt; A very simple parser that will go through a markdown document and create items for each titles.&lt;br/&gt;&amp;nbsp;</source>
        <translation>&lt;b&gt;Info&#xa0;:&lt;/b&gt; un analyseur très simple qui parcourt un document Markdown et crée un élément pour chaque titre.&lt;br/&gt;&amp;nbsp;</translation>
    </message>
    <message>
        <source>%1 is empty: there is nothing to import.</source>
        <translation>%1 est vide&#xa0;: il n’y a rien à importer.</translation>
    </message>
    <message>
        <source>%1 is not a UTF-8 text file.</source>
        <translation>%1 n’est pas un fichier texte UTF-8.</translation>
    </message>
    <message>
        <source>The headings nest more than %1 levels deep; nothing was imported.</source>
        <translation>Les titres s’imbriquent sur plus de %1 niveaux&#x202f;; rien n’a été importé.</translation>
    </message>
    <message>
        <source>Mind Map Import</source>
        <translation>Importation de carte mentale</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Mind Map import</source>
        <translation>Importation de carte mentale</translation>
    </message>
    <message>
        <source>Import tip as:</source>
        <translation>Importer les feuilles comme&#xa0;:</translation>
    </message>
    <message>
        <source>This does not appear to be a valid Mind Map file.</source>
        <translation>Ce fichier ne semble pas être une carte mentale valide.</translation>
    </message>
    <message>
        <source>The map nests more than %1 levels deep; nothing was imported.</source>
        <translation>La carte s’imbrique sur plus de %1 niveaux&#x202f;; rien n’a été importé.</translation>
    </message>
    <message>
        <source>OPML Import</source>
        <translation>Importation OPML</translation>
    </message>
    <message>
        <source>File open failed.</source>
        <translation>L’ouverture du fichier a échoué.</translation>
    </message>
    <message>
        <source>This does not appear to be a valid OPML file.</source>
        <translation>Ce fichier ne semble pas être un fichier OPML valide.</translation>
    </message>
    <message>
        <source>The outline nests more than %1 levels deep; nothing was imported.</source>
        <translation>Le plan s’imbrique sur plus de %1 niveaux&#x202f;; rien n’a été importé.</translation>
    </message>
    <message>
        <source>Pandoc Import</source>
        <translation>Importation pandoc</translation>
    </message>
    <message>
        <source>Pandoc import</source>
        <translation>Importation pandoc</translation>
    </message>
    <message>
        <source>&lt;b&gt;Info:&lt;/b&gt; Pellucidan can import from &lt;b&gt;markdown&lt;/b&gt; or &lt;b&gt;OPML&lt;/b&gt;. Pandoc will convert your document to either (see option below), and then it will be imported in pellucidan. One or the other might give better result depending on your document. &lt;br/&gt;&amp;nbsp;</source>
        <translation>&lt;b&gt;Info&#xa0;:&lt;/b&gt; Pellucidan peut importer du &lt;b&gt;Markdown&lt;/b&gt; ou de l’&lt;b&gt;OPML&lt;/b&gt;. Pandoc convertit votre document dans l’un ou l’autre (voir l’option ci-dessous), puis il est importé dans Pellucidan. Selon votre document, l’un ou l’autre peut donner un meilleur résultat. &lt;br/&gt;&amp;nbsp;</translation>
    </message>
    <message>
        <source>Import using:</source>
        <translation>Importer avec&#xa0;:</translation>
    </message>
    <message>
        <source>Wrap lines:</source>
        <translation>Retour à la ligne&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;p&gt;Should pandoc create cosmetic / non-semantic line-breaks?&lt;/p&gt;&lt;p&gt;&lt;b&gt;auto&lt;/b&gt;: wraps at 72 characters.&lt;br&gt; &lt;b&gt;none&lt;/b&gt;: no line wrap.&lt;br&gt; &lt;b&gt;preserve&lt;/b&gt;: tries to preserves line wrap from the original document.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pandoc doit-il créer des retours à la ligne cosmétiques (non sémantiques)&#x202f;?&lt;/p&gt;&lt;p&gt;&lt;b&gt;auto&lt;/b&gt;&#xa0;: coupe à 72 caractères.&lt;br&gt; &lt;b&gt;none&lt;/b&gt;&#xa0;: aucun retour à la ligne.&lt;br&gt; &lt;b&gt;preserve&lt;/b&gt;&#xa0;: tente de conserver les retours à la ligne du document d’origine.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Pandoc is not installed.</source>
        <translation>Pandoc n’est pas installé.</translation>
    </message>
    <message>
        <source>Pandoc could not convert %1: %2</source>
        <translation>Pandoc n’a pas pu convertir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Pandoc&apos;s output is not UTF-8 text.</source>
        <translation>La sortie de pandoc n’est pas du texte UTF-8.</translation>
    </message>
</context>
<context>
    <name>ListPage</name>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statuts</translation>
    </message>
    <message>
        <source>New label</source>
        <translation>Nouvelle étiquette</translation>
    </message>
    <message>
        <source>New status</source>
        <translation>Nouveau statut</translation>
    </message>
    <message>
        <source>Statuses</source>
        <translation>Statuts</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Remove the selected labels</source>
        <translation>Retirer les étiquettes sélectionnées</translation>
    </message>
    <message>
        <source>Remove the selected statuses</source>
        <translation>Retirer les statuts sélectionnés</translation>
    </message>
    <message>
        <source>Colour of the label</source>
        <translation>Couleur de l’étiquette</translation>
    </message>
    <message>
        <source>Choose the colour of the selected label (Ctrl+S)</source>
        <translation>Choisir la couleur de l’étiquette sélectionnée (Ctrl+S)</translation>
    </message>
</context>
<context>
    <name>MDEditCompleter</name>
    <message>
        <source>Insert reference</source>
        <translation>Insérer une référence</translation>
    </message>
</context>
<context>
    <name>MDEditView</name>
    <message>
        <source>%1 (CTRL+Click to open)</source>
        <translation>%1 (CTRL+clic pour ouvrir)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>General info</source>
        <translation>Informations générales</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>One sentence summary</source>
        <translation>Résumé en une phrase</translation>
    </message>
    <message>
        <source>POV</source>
        <translation>Point de vue</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Motivation</source>
        <translation>Motivation</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Conflit</translation>
    </message>
    <message>
        <source>Epiphany</source>
        <translation>Épiphanie</translation>
    </message>
    <message>
        <source>One paragraph summary</source>
        <translation>Résumé en un paragraphe</translation>
    </message>
    <message>
        <source>Detailed info</source>
        <translation>Informations détaillées</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>One page summary</source>
        <translation>Résumé en une page</translation>
    </message>
    <message>
        <source>Full summary</source>
        <translation>Résumé complet</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Passion</source>
        <translation>Passion</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Personnages</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Méta</translation>
    </message>
    <message>
        <source>Project %1 could not be opened: %2</source>
        <translation>Le projet %1 n’a pas pu être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>Project %1 loaded.</source>
        <translation>Projet %1 chargé.</translation>
    </message>
    <message>
        <source>Project %1 loaded with some errors:</source>
        <translation>Projet %1 chargé avec des erreurs&#xa0;:</translation>
    </message>
    <message>
        <source> * %1 wasn&apos;t found in project file.</source>
        <translation> * %1 est introuvable dans le fichier du projet.</translation>
    </message>
    <message>
        <source>Project %1 loaded with some errors.</source>
        <translation>Projet %1 chargé avec des erreurs.</translation>
    </message>
    <message>
        <source>Files not loaded</source>
        <translation>Fichiers non chargés</translation>
    </message>
    <message>
        <source>The following files were not loaded and appear to be open in another program</source>
        <translation>Les fichiers suivants n’ont pas été chargés et semblent ouverts dans un autre programme</translation>
    </message>
    <message>
        <source>The file %1 does not exist. Has it been moved or deleted?</source>
        <translation>Le fichier %1 n’existe pas. A-t-il été déplacé ou supprimé&#x202f;?</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (lecture seule)</translation>
    </message>
    <message>
        <source>WARNING: Project %1 not saved.</source>
        <translation>ATTENTION&#xa0;: projet %1 non enregistré.</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Vos modifications seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message>
        <source>Save project?</source>
        <translation>Enregistrer le projet&#x202f;?</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation>Désolé&#x202f;!</translation>
    </message>
    <message>
        <source>This session is not being logged.</source>
        <translation>Cette session n’est pas journalisée.</translation>
    </message>
    <message>
        <source>A log file is a Work in Progress!</source>
        <translation>Le fichier journal est toujours en cours d’écriture&#x202f;!</translation>
    </message>
    <message>
        <source>It will now be displayed in your file manager, but is of limited use until you close Pellucidan.</source>
        <translation>Il va maintenant être affiché dans votre gestionnaire de fichiers, mais il sera peu utile tant que vous n’aurez pas fermé Pellucidan.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur&#x202f;!</translation>
    </message>
    <message>
        <source>An error was encountered while trying to show the log file below in your file manager.</source>
        <translation>Une erreur s’est produite en tentant d’afficher le fichier journal ci-dessous dans votre gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>&amp;Navigation</source>
        <translation>&amp;Navigation</translation>
    </message>
    <message>
        <source>Cheat Sheet</source>
        <translation>Aide-mémoire</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>The file %1 stands where this project&apos;s lock goes, so another program may be using the project.</source>
        <translation>Le fichier %1 occupe l’emplacement du verrou de ce projet&#xa0;: un autre programme utilise peut-être le projet.</translation>
    </message>
    <message>
        <source>It was opened on the computer %1 (process %2, since %3, version %4). It may still be open there.</source>
        <translation>Il a été ouvert sur l’ordinateur %1 (processus %2, depuis %3, version %4). Il y est peut-être encore ouvert.</translation>
    </message>
    <message>
        <source>It is open in another Pellucidan on this computer (process %1, since %2, version %3).</source>
        <translation>Il est ouvert dans une autre instance de Pellucidan sur cet ordinateur (processus %1, depuis %2, version %3).</translation>
    </message>
    <message>
        <source>The project %1 is in use.</source>
        <translation>Le projet %1 est en cours d’utilisation.</translation>
    </message>
    <message>
        <source>Two programs saving the same project overwrite each other&apos;s work. Open it read-only to look without saving, or open it anyway if you are sure the other one is closed.</source>
        <translation>Deux programmes qui enregistrent le même projet écrasent le travail l’un de l’autre. Ouvrez-le en lecture seule pour le consulter sans enregistrer, ou ouvrez-le quand même si vous êtes sûr que l’autre est fermé.</translation>
    </message>
    <message>
        <source>Project in use</source>
        <translation>Projet en cours d’utilisation</translation>
    </message>
    <message>
        <source>Open read-only</source>
        <translation>Ouvrir en lecture seule</translation>
    </message>
    <message>
        <source>Open anyway</source>
        <translation>Ouvrir quand même</translation>
    </message>
    <message>
        <source>WARNING: No backup of project %1: %2</source>
        <translation>ATTENTION&#xa0;: aucune sauvegarde du projet %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Sa&amp;ve as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Restore from backup…</source>
        <translation>Restaurer depuis une sauvegarde…</translation>
    </message>
    <message>
        <source>&amp;Close project</source>
        <translation>&amp;Fermer le projet</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>Co&amp;mpile</source>
        <translation>Co&amp;mpiler</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Labels...</source>
        <translation>É&amp;tiquettes...</translation>
    </message>
    <message>
        <source>&amp;Status...</source>
        <translation>St&amp;atuts...</translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Level 1 (setext)</source>
        <translation>&amp;Niveau 1 (setext)</translation>
    </message>
    <message>
        <source>Level &amp;2</source>
        <translation>Niveau &amp;2</translation>
    </message>
    <message>
        <source>Level &amp;1 (atx)</source>
        <translation>Niveau &amp;1 (atx)</translation>
    </message>
    <message>
        <source>L&amp;evel 2</source>
        <translation>N&amp;iveau 2</translation>
    </message>
    <message>
        <source>Level &amp;3</source>
        <translation>Niveau &amp;3</translation>
    </message>
    <message>
        <source>Level &amp;4</source>
        <translation>Niveau &amp;4</translation>
    </message>
    <message>
        <source>Level &amp;5</source>
        <translation>Niveau &amp;5</translation>
    </message>
    <message>
        <source>Level &amp;6</source>
        <translation>Niveau &amp;6</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <source>&amp;Strike</source>
        <translation>&amp;Barré</translation>
    </message>
    <message>
        <source>&amp;Verbatim</source>
        <translation>&amp;Verbatim</translation>
    </message>
    <message>
        <source>Su&amp;perscript</source>
        <translation>&amp;Exposant</translation>
    </message>
    <message>
        <source>Subsc&amp;ript</source>
        <translation>In&amp;dice</translation>
    </message>
    <message>
        <source>&amp;Comment line(s)</source>
        <translation>&amp;Commenter la ou les lignes</translation>
    </message>
    <message>
        <source>&amp;Unordered list</source>
        <translation>Liste à &amp;puces</translation>
    </message>
    <message>
        <source>&amp;Ordered list</source>
        <translation>Liste &amp;numérotée</translation>
    </message>
    <message>
        <source>B&amp;lockquote</source>
        <translation>Cit&amp;ation</translation>
    </message>
    <message>
        <source>Co&amp;mment block</source>
        <translation>Bloc de co&amp;mmentaire</translation>
    </message>
    <message>
        <source>Clear &amp;formats</source>
        <translation>E&amp;ffacer la mise en forme</translation>
    </message>
    <message>
        <source>&amp;Move Up</source>
        <translation>Déplacer vers le &amp;haut</translation>
    </message>
    <message>
        <source>M&amp;ove Down</source>
        <translation>Déplacer vers le &amp;bas</translation>
    </message>
    <message>
        <source>M&amp;erge</source>
        <translation>&amp;Fusionner</translation>
    </message>
    <message>
        <source>&amp;Split…</source>
        <translation>&amp;Scinder…</translation>
    </message>
    <message>
        <source>Sp&amp;lit at cursor</source>
        <translation>Scinder au &amp;curseur</translation>
    </message>
    <message>
        <source>Go &amp;back</source>
        <translation>Revenir en &amp;arrière</translation>
    </message>
    <message>
        <source>Go &amp;forward</source>
        <translation>Aller en a&amp;vant</translation>
    </message>
    <message>
        <source>&amp;Simple</source>
        <translation>&amp;Simple</translation>
    </message>
    <message>
        <source>&amp;Fiction</source>
        <translation>&amp;Fiction</translation>
    </message>
    <message>
        <source>&amp;Spellcheck</source>
        <translation>&amp;Vérification orthographique</translation>
    </message>
    <message>
        <source>&amp;Frequency Analyzer</source>
        <translation>Analyseur de &amp;fréquence</translation>
    </message>
    <message>
        <source>&amp;Targets</source>
        <translation>&amp;Objectifs</translation>
    </message>
    <message>
        <source>Draft and session word count targets</source>
        <translation>Objectifs de nombre de mots du brouillon et de la session</translation>
    </message>
    <message>
        <source>&amp;Show help texts</source>
        <translation>&amp;Afficher les textes d’aide</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>Assistance &amp;technique</translation>
    </message>
    <message>
        <source>How to obtain technical support for Pellucidan.</source>
        <translation>Comment obtenir une assistance technique pour Pellucidan.</translation>
    </message>
    <message>
        <source>&amp;Locate log file...</source>
        <translation>&amp;Localiser le fichier journal...</translation>
    </message>
    <message>
        <source>Locate log file</source>
        <translation>Localiser le fichier journal</translation>
    </message>
    <message>
        <source>Locate the diagnostic log file used for this session.</source>
        <translation>Localiser le fichier journal de diagnostic utilisé pour cette session.</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>About Pellucidan</source>
        <translation>À propos de Pellucidan</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Recent</source>
        <translation>&amp;Récents</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>&amp;Header</source>
        <translation>&amp;Titre</translation>
    </message>
    <message>
        <source>Organi&amp;ze</source>
        <translation>&amp;Organiser</translation>
    </message>
    <message>
        <source>&amp;Navigate</source>
        <translation>&amp;Naviguer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Mode</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>O&amp;utils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Icon color</source>
        <translation>Couleur de l’icône</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Arborescence</translation>
    </message>
    <message>
        <source>Index cards</source>
        <translation>Fiches</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Coin</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Rien</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compilation</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dictionnaire</translation>
    </message>
    <message>
        <source>Install %1%2 to use spellcheck</source>
        <translation>Installez %1%2 pour utiliser la vérification orthographique</translation>
    </message>
    <message>
        <source>%1 has no installed dictionaries</source>
        <translation>%1 n’a aucun dictionnaire installé</translation>
    </message>
    <message>
        <source>%1%2 is not installed</source>
        <translation>%1%2 n’est pas installé</translation>
    </message>
    <message>
        <source>Files not saved</source>
        <translation>Fichiers non enregistrés</translation>
    </message>
    <message>
        <source>The following files were not saved and appear to be open in another program</source>
        <translation>Les fichiers suivants n’ont pas été enregistrés et semblent ouverts dans un autre programme</translation>
    </message>
    <message>
        <source>Project %1 saved.</source>
        <translation>Projet %1 enregistré.</translation>
    </message>
    <message>
        <source>Another program changed these files of the project since they were opened or saved:</source>
        <translation>Un autre programme a modifié ces fichiers du projet depuis leur ouverture ou leur dernier enregistrement&#xa0;:</translation>
    </message>
    <message>
        <source>Saving now would replace them with your version.</source>
        <translation>Enregistrer maintenant les remplacerait par votre version.</translation>
    </message>
    <message>
        <source>Keep the version on disk</source>
        <translation>Conserver la version sur le disque</translation>
    </message>
    <message>
        <source>Overwrite with my version</source>
        <translation>Écraser avec ma version</translation>
    </message>
    <message>
        <source>Keep both (save mine as a copy)</source>
        <translation>Conserver les deux (enregistrer la mienne comme copie)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Files changed by another program</source>
        <translation>Fichiers modifiés par un autre programme</translation>
    </message>
    <message>
        <source>Another program changed these texts of the project:</source>
        <translation>Un autre programme a modifié ces textes du projet&#xa0;:</translation>
    </message>
    <message>
        <source>They have no unsaved changes here. Load the new versions?</source>
        <translation>Ils n’ont pas de modifications non enregistrées ici. Charger les nouvelles versions&#x202f;?</translation>
    </message>
    <message>
        <source>Texts changed by another program</source>
        <translation>Textes modifiés par un autre programme</translation>
    </message>
    <message numerus="yes">
        <source>Loaded the new versions of %n text(s).</source>
        <translation>
            <numerusform>Nouvelle version de %n texte chargée.</numerusform>
            <numerusform>Nouvelles versions de %n textes chargées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save changes to project &quot;%1&quot; before closing?</source>
        <translation>Enregistrer les modifications du projet «&#xa0;%1&#xa0;» avant de fermer&#x202f;?</translation>
    </message>
    <message>
        <source>The log file &quot;%1&quot; will continue to be written to until Pellucidan is closed.</source>
        <translation>Le fichier journal «&#xa0;%1&#xa0;» continuera d’être écrit jusqu’à la fermeture de Pellucidan.</translation>
    </message>
    <message>
        <source>A copy of the project was saved as %1; you are now working on the copy.</source>
        <translation>Une copie du projet a été enregistrée sous %1&#xa0;; vous travaillez désormais sur cette copie.</translation>
    </message>
    <message>
        <source>Save a &amp;copy as...</source>
        <translation>Enregistrer une &amp;copie sous...</translation>
    </message>
    <message>
        <source>Parts of the project</source>
        <translation>Parties du projet</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiques</translation>
    </message>
    <message>
        <source>Words written per day, streaks and the daily goal</source>
        <translation>Mots écrits par jour, séries et objectif quotidien</translation>
    </message>
</context>
<context>
    <name>OutlineTab</name>
    <message>
        <source>Create the outline of your masterpiece.</source>
        <translation>Créez le plan de votre chef-d’œuvre.</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>New text</source>
        <translation>Nouveau texte</translation>
    </message>
    <message>
        <source>Remove the selected items</source>
        <translation>Retirer les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Show the details of the selected item</source>
        <translation>Afficher les détails de l’élément sélectionné</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Intrigues</translation>
    </message>
</context>
<context>
    <name>PlotsTab</name>
    <message>
        <source>Develop plots.</source>
        <translation>Développez vos intrigues.</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Intrigues</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Intrigue</translation>
    </message>
    <message>
        <source>Importance</source>
        <translation>Importance</translation>
    </message>
    <message>
        <source>Character(s)</source>
        <translation>Personnage(s)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>Informations de base</translation>
    </message>
    <message>
        <source>Summary:</source>
        <translation>Résumé&#xa0;:</translation>
    </message>
    <message>
        <source>Add plot step</source>
        <translation>Ajouter une étape</translation>
    </message>
    <message>
        <source>Remove selected plot step(s)</source>
        <translation>Supprimer la ou les étapes sélectionnées</translation>
    </message>
    <message>
        <source>Resolution steps</source>
        <translation>Étapes de résolution</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>Un paragraphe</translation>
    </message>
    <message>
        <source>One page</source>
        <translation>Une page</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Complet</translation>
    </message>
    <message>
        <source>Characters of the plot</source>
        <translation>Personnages de l’intrigue</translation>
    </message>
    <message>
        <source>Add a character to the plot</source>
        <translation>Ajouter un personnage à l’intrigue</translation>
    </message>
    <message>
        <source>Remove the selected character from the plot</source>
        <translation>Retirer de l’intrigue le personnage sélectionné</translation>
    </message>
</context>
<context>
    <name>ProjectLock</name>
    <message>
        <source>%1 is not a lock file of this program; it is left alone.</source>
        <translation>%1 n’est pas un fichier de verrou de ce programme&#x202f;; il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The project is in use (%1).</source>
        <translation>Le projet est en cours d’utilisation (%1).</translation>
    </message>
    <message>
        <source>Cannot write the lock file %1: %2</source>
        <translation>Impossible d’écrire le fichier de verrou %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ProjectPage</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Personnages</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Intrigues</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Univers</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Book summary</source>
        <translation>Résumé du livre</translation>
    </message>
    <message>
        <source>Project tree</source>
        <translation>Arborescence du projet</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Métadonnées</translation>
    </message>
    <message>
        <source>Story line</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source>General info</source>
        <translation>Informations générales</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Add an entry</source>
        <translation>Ajouter une entrée</translation>
    </message>
    <message>
        <source>Remove the selected entry</source>
        <translation>Retirer l’entrée sélectionnée</translation>
    </message>
</context>
<context>
    <name>ProjectRecovery</name>
    <message>
        <source>Crash recovery: %1</source>
        <translation>Récupération après incident : %1</translation>
    </message>
    <message numerus="yes">
        <source>Pellucidan was not closed properly. Changes to %n item(s) were kept in the recovery journal but are not in the project&apos;s files.</source>
        <translation>
            <numerusform>Pellucidan n’a pas été fermé correctement. Les modifications de %n élément ont été gardées dans le journal de récupération mais ne sont pas dans les fichiers du projet.</numerusform>
            <numerusform>Pellucidan n’a pas été fermé correctement. Les modifications de %n éléments ont été gardées dans le journal de récupération mais ne sont pas dans les fichiers du projet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recover them into the project, discard them, or decide later (the journal is kept).</source>
        <translation>Récupérez-les dans le projet, abandonnez-les, ou décidez plus tard (le journal est conservé).</translation>
    </message>
    <message>
        <source>Part of the journal was damaged: what follows the damage could not be read.</source>
        <translation>Une partie du journal était endommagée : ce qui suit le dommage n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>Recover unsaved changes</source>
        <translation>Récupérer les modifications non enregistrées</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message numerus="yes">
        <source>Recovered %n change(s) from the recovery journal.</source>
        <translation>
            <numerusform>%n modification récupérée du journal de récupération.</numerusform>
            <numerusform>%n modifications récupérées du journal de récupération.</numerusform>
        </translation>
    </message>
    <message>
        <source>Conflict copy of %1</source>
        <translation>Copie de conflit de %1</translation>
    </message>
    <message>
        <source>A sync service left %1 beside %2: another computer changed the file at the same time.</source>
        <translation>Un service de synchronisation a laissé %1 à côté de %2 : un autre ordinateur a modifié le fichier en même temps.</translation>
    </message>
    <message>
        <source>Whatever you choose, the copy is then moved to the project&apos;s backups folder.</source>
        <translation>Quel que soit votre choix, la copie est ensuite déplacée dans le dossier des sauvegardes du projet.</translation>
    </message>
    <message>
        <source>Ours: %1</source>
        <translation>La nôtre : %1</translation>
    </message>
    <message>
        <source>Theirs: %1</source>
        <translation>La leur : %1</translation>
    </message>
    <message>
        <source>Keep ours</source>
        <translation>Garder la nôtre</translation>
    </message>
    <message>
        <source>Ours: (no such text)</source>
        <translation>La nôtre : (ce texte n’existe pas)</translation>
    </message>
    <message>
        <source>Take theirs</source>
        <translation>Prendre la leur</translation>
    </message>
    <message>
        <source>Take theirs as a new text</source>
        <translation>Prendre la leur comme nouveau texte</translation>
    </message>
    <message>
        <source>The conflict copy %1 was moved to %2.</source>
        <translation>La copie de conflit %1 a été déplacée vers %2.</translation>
    </message>
</context>
<context>
    <name>ProjectReplaceCommand</name>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
</context>
<context>
    <name>ProjectSession</name>
    <message>
        <source>It is a project shipped with the program.</source>
        <translation>C’est un projet livré avec le programme.</translation>
    </message>
    <message>
        <source>It was opened read-only.</source>
        <translation>Il a été ouvert en lecture seule.</translation>
    </message>
    <message>
        <source>It is open in another program.</source>
        <translation>Il est ouvert dans un autre programme.</translation>
    </message>
</context>
<context>
    <name>RecoveryView</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>One sentence summary</source>
        <translation>Résumé en une phrase</translation>
    </message>
    <message>
        <source>Full summary</source>
        <translation>Résumé complet</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Typed %1</source>
        <translation>Tapé le %1</translation>
    </message>
    <message>
        <source>Not in the project: it comes back as a new text.</source>
        <translation>Absent du projet : il revient comme nouveau texte.</translation>
    </message>
</context>
<context>
    <name>ReplacePreviewDialog</name>
    <message>
        <source>Replace in the project</source>
        <translation>Remplacer dans le projet</translation>
    </message>
    <message>
        <source>Tick all</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>Tick none</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message numerus="yes">
        <source>Replace “%1” with “%2”: %3 of %n match(es) ticked.</source>
        <translation>
            <numerusform>Remplacer « %1 » par « %2 » : %3 sur %n occurrence cochées.</numerusform>
            <numerusform>Remplacer « %1 » par « %2 » : %3 sur %n occurrences cochées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReplacePreviewModel</name>
    <message>
        <source>Where</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modification</translation>
    </message>
</context>
<context>
    <name>Replacer</name>
    <message>
        <source>There is nothing to find.</source>
        <translation>Il n’y a rien à chercher.</translation>
    </message>
    <message>
        <source>Invalid regular expression: %1</source>
        <translation>Expression régulière invalide : %1</translation>
    </message>
    <message>
        <source>The replacement refers to %1, which the pattern does not capture.</source>
        <translation>Le remplacement fait référence à %1, que le motif ne capture pas.</translation>
    </message>
    <message>
        <source>The replacement refers to the group &quot;%1&quot;, which the pattern does not name.</source>
        <translation>Le remplacement fait référence au groupe « %1 », que le motif ne nomme pas.</translation>
    </message>
</context>
<context>
    <name>RevisionsPage</name>
    <message>
        <source>revisions per minute for the last 10 minutes</source>
        <translation>révisions par minute pendant les 10 dernières minutes</translation>
    </message>
    <message>
        <source>revisions per 10 minutes for the last hour</source>
        <translation>révisions par tranche de 10 minutes pendant la dernière heure</translation>
    </message>
    <message>
        <source>revisions per hour for the last day</source>
        <translation>révisions par heure pendant le dernier jour</translation>
    </message>
    <message>
        <source>revisions per day for the last month</source>
        <translation>révisions par jour pendant le dernier mois</translation>
    </message>
    <message>
        <source>revisions per week till the end of time</source>
        <translation>révisions par semaine jusqu’à la fin des temps</translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation>Révisions</translation>
    </message>
    <message>
        <source>Revisions are a way to keep track of modifications. For each text item, it stores any changes you make to the main text, allowing you to see and restoring previous versions.</source>
        <translation>Les révisions permettent de suivre les modifications. Pour chaque texte, elles conservent toutes les modifications apportées au texte principal, ce qui vous permet de consulter et de restaurer les versions précédentes.</translation>
    </message>
    <message>
        <source>Keep revisions</source>
        <translation>Conserver les révisions</translation>
    </message>
    <message>
        <source>S&amp;mart remove</source>
        <translation>Suppression &amp;intelligente</translation>
    </message>
    <message>
        <source>Keep:</source>
        <translation>Conserver&#xa0;:</translation>
    </message>
    <message>
        <source>The revisions feature has been at the source of many reported issues, so it is off by default for new projects.</source>
        <translation>La fonction de révisions a été à l’origine de nombreux problèmes signalés&#x202f;; elle est donc désactivée par défaut pour les nouveaux projets.</translation>
    </message>
    <message>
        <source>Would you like to help make it better? Your reports and fixes are welcome.</source>
        <translation>Voulez-vous aider à l’améliorer&#x202f;? Vos rapports et vos corrections sont les bienvenus.</translation>
    </message>
</context>
<context>
    <name>SearchPanel</name>
    <message>
        <source>Search for...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Search options</source>
        <translation>Options de recherche</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Remplacer par</translation>
    </message>
    <message>
        <source>Replace with...</source>
        <translation>Remplacer par…</translation>
    </message>
    <message>
        <source>Preserve case</source>
        <translation>Conserver la casse</translation>
    </message>
    <message>
        <source>&quot;anna&quot; becomes &quot;mara&quot;, &quot;Anna&quot; &quot;Mara&quot;, &quot;ANNA&quot; &quot;MARA&quot;</source>
        <translation>« anna » devient « mara », « Anna » « Mara », « ANNA » « MARA »</translation>
    </message>
    <message>
        <source>Also in references</source>
        <translation>Aussi dans les références</translation>
    </message>
    <message>
        <source>Replace options</source>
        <translation>Options de remplacement</translation>
    </message>
    <message>
        <source>Replace all…</source>
        <translation>Tout remplacer…</translation>
    </message>
    <message>
        <source>Shows every match of the search text with its replacement before anything changes</source>
        <translation>Montre chaque occurrence du texte cherché avec son remplacement avant tout changement</translation>
    </message>
    <message>
        <source>Nothing to replace: no match of “%1”.</source>
        <translation>Rien à remplacer : aucune occurrence de « %1 ».</translation>
    </message>
    <message>
        <source>Replace “%1” with “%2”</source>
        <translation>Remplacer « %1 » par « %2 »</translation>
    </message>
    <message numerus="yes">
        <source>Replaced %n match(es).</source>
        <translation>
            <numerusform>%n occurrence remplacée.</numerusform>
            <numerusform>%n occurrences remplacées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Writing Statistics</source>
        <translation>Statistiques d’écriture</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Afficher :</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Dernière année</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Daily goal:</source>
        <translation>Objectif quotidien :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source> words</source>
        <translation> mots</translation>
    </message>
    <message>
        <source>Words to write each day; days that reach it make a streak</source>
        <translation>Mots à écrire chaque jour ; les jours qui l’atteignent forment une série</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>Write the days shown to a file of comma-separated values</source>
        <translation>Écrire les jours affichés dans un fichier de valeurs séparées par des virgules</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Série en cours</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Plus longue série</translation>
    </message>
    <message>
        <source>Best day</source>
        <translation>Meilleur jour</translation>
    </message>
    <message>
        <source>Average per writing day</source>
        <translation>Moyenne par jour d’écriture</translation>
    </message>
    <message>
        <source>Words in the project</source>
        <translation>Mots dans le projet</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 mots</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>1 minute of writing today</source>
        <translation>1 minute d’écriture aujourd’hui</translation>
    </message>
    <message>
        <source>%1 minutes of writing today</source>
        <translation>%1 minutes d’écriture aujourd’hui</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Over the days with words added: %1</source>
        <translation>Sur les jours avec des mots ajoutés : %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Écrits</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajoutés</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>Premier niveau</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Textes</translation>
    </message>
    <message>
        <source>-writing-history</source>
        <translation>-historique-ecriture</translation>
    </message>
    <message>
        <source>Export the writing history</source>
        <translation>Exporter l’historique d’écriture</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written: %1</source>
        <translation>L’historique n’a pas pu être écrit : %1</translation>
    </message>
</context>
<context>
    <name>SummaryTab</name>
    <message>
        <source>What if...?</source>
        <translation>Et si...&#x202f;?</translation>
    </message>
    <message>
        <source>Situation:</source>
        <translation>Situation&#xa0;:</translation>
    </message>
    <message>
        <source>The basic situation, in the form of a &apos;What if...?&apos; question. Ex: &apos;What if the most dangerous
     evil wizard wasn&apos;t able to kill a baby?&apos; (Harry Potter)</source>
        <translation>La situation de départ, sous la forme d’une question «&#xa0;Et si...&#x202f;?&#xa0;». Ex.&#xa0;: «&#xa0;Et si le plus dangereux
     des mages noirs n’arrivait pas à tuer un bébé&#x202f;?&#xa0;» (Harry Potter)</translation>
    </message>
    <message>
        <source>One sentence</source>
        <translation>Une phrase</translation>
    </message>
    <message>
        <source>One paragraph</source>
        <translation>Un paragraphe</translation>
    </message>
    <message>
        <source>One page</source>
        <translation>Une page</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Complet</translation>
    </message>
    <message>
        <source>Summary:</source>
        <translation>Résumé&#xa0;:</translation>
    </message>
    <message>
        <source>Take time to think about a one sentence (~50 words) summary of your book. Then expand it to
     a paragraph, then to a page, then to a full summary.</source>
        <translation>Prenez le temps de réfléchir à un résumé de votre livre en une phrase (~50 mots). Développez-le ensuite
     en un paragraphe, puis en une page, puis en un résumé complet.</translation>
    </message>
    <message>
        <source>One sentence summary</source>
        <translation>Résumé en une phrase</translation>
    </message>
    <message>
        <source>One paragraph summary</source>
        <translation>Résumé en un paragraphe</translation>
    </message>
    <message>
        <source>Expand each sentence of your one paragraph summary to a paragraph</source>
        <translation>Développez en un paragraphe chaque phrase de votre résumé d’un paragraphe</translation>
    </message>
    <message>
        <source>Full summary</source>
        <translation>Résumé complet</translation>
    </message>
    <message>
        <source>One page summary</source>
        <translation>Résumé en une page</translation>
    </message>
    <message>
        <source> (~%1 pages)</source>
        <translation> (~%1 pages)</translation>
    </message>
    <message>
        <source>Words: %1%2</source>
        <translation>Mots&#xa0;: %1%2</translation>
    </message>
</context>
<context>
    <name>TargetsDialog</name>
    <message>
        <source>Project Targets</source>
        <translation>Objectifs du projet</translation>
    </message>
    <message>
        <source>Draft Target</source>
        <translation>Objectif du brouillon</translation>
    </message>
    <message>
        <source>of</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>mots</translation>
    </message>
    <message>
        <source>Session Target</source>
        <translation>Objectif de la session</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>words</source>
        <translation>mots</translation>
    </message>
    <message>
        <source>Words to write in this session</source>
        <translation>Mots à écrire pendant cette session</translation>
    </message>
</context>
<context>
    <name>TextEditorPage</name>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fond&#xa0;:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Famille&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Misspelled:</source>
        <translation>Fautes d’orthographe&#xa0;:</translation>
    </message>
    <message>
        <source>Text area</source>
        <translation>Zone de texte</translation>
    </message>
    <message>
        <source>Max width</source>
        <translation>Largeur maximale</translation>
    </message>
    <message>
        <source>Left/Right margins:</source>
        <translation>Marges gauche/droite&#xa0;:</translation>
    </message>
    <message>
        <source>Top/Bottom margins:</source>
        <translation>Marges haut/bas&#xa0;:</translation>
    </message>
    <message>
        <source>Paragraphs</source>
        <translation>Paragraphes</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Au centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justifié</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Alignement&#xa0;:</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>1.5 lines</source>
        <translation>1,5 ligne</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Proportional</source>
        <translation>Proportionnel</translation>
    </message>
    <message>
        <source>Line spacing:</source>
        <translation>Interligne&#xa0;:</translation>
    </message>
    <message>
        <source>Tab width:</source>
        <translation>Largeur de tabulation&#xa0;:</translation>
    </message>
    <message>
        <source>Indent 1st line</source>
        <translation>Retrait de première ligne</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Espacement&#xa0;:</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Curseur</translation>
    </message>
    <message>
        <source>Use block insertion of</source>
        <translation>Utiliser un curseur en bloc de</translation>
    </message>
    <message>
        <source>Disable blinking</source>
        <translation>Désactiver le clignotement</translation>
    </message>
    <message>
        <source>Typewriter mode</source>
        <translation>Mode machine à écrire</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>Mode concentration</translation>
    </message>
</context>
<context>
    <name>ThemeEditor</name>
    <message>
        <source>Theme name:</source>
        <translation>Nom du thème&#xa0;:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Fond de la fenêtre</translation>
    </message>
    <message>
        <source>Text Background</source>
        <translation>Fond du texte</translation>
    </message>
    <message>
        <source>Text Options</source>
        <translation>Options du texte</translation>
    </message>
    <message>
        <source>Paragraph Options</source>
        <translation>Options des paragraphes</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Image&#xa0;:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacité&#xa0;:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Au centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>Stretched</source>
        <translation>Étiré</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position&#xa0;:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>Corner radius:</source>
        <translation>Rayon des coins&#xa0;:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Marges&#xa0;:</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Marge intérieure&#xa0;:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Misspelled:</source>
        <translation>Fautes d’orthographe&#xa0;:</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justifié</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>1.5 lines</source>
        <translation>1,5 ligne</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Proportional</source>
        <translation>Proportionnel</translation>
    </message>
    <message>
        <source>Line spacing:</source>
        <translation>Interligne&#xa0;:</translation>
    </message>
    <message>
        <source>Tab width:</source>
        <translation>Largeur de tabulation&#xa0;:</translation>
    </message>
    <message>
        <source>Indent 1st line</source>
        <translation>Retrait de première ligne</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Espacement&#xa0;:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The theme could not be saved:
%1</source>
        <translation>Le thème n’a pas pu être enregistré&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>Themes</name>
    <message>
        <source>No Image</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>Tiled</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centrée</translation>
    </message>
    <message>
        <source>Stretched</source>
        <translation>Étirée</translation>
    </message>
    <message>
        <source>Scaled</source>
        <translation>Mise à l’échelle</translation>
    </message>
    <message>
        <source>Zoomed</source>
        <translation>Zoomée</translation>
    </message>
    <message>
        <source>Cannot create a temporary folder: %1</source>
        <translation>Impossible de créer un dossier temporaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot write the theme %1</source>
        <translation>Impossible d’écrire le thème %1</translation>
    </message>
</context>
<context>
    <name>ViewsPage</name>
    <message>
        <source>Nothing</source>
        <translation>Rien</translation>
    </message>
    <message>
        <source>POV</source>
        <translation>Point de vue</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compilation</translation>
    </message>
    <message>
        <source>Views settings</source>
        <translation>Paramètres des vues</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Arborescence</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Index cards</source>
        <translation>Fiches</translation>
    </message>
    <message>
        <source>Text editor</source>
        <translation>Éditeur de texte</translation>
    </message>
    <message>
        <source>Item colors</source>
        <translation>Couleurs des éléments</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Icon color:</source>
        <translation>Couleur de l’icône&#xa0;:</translation>
    </message>
    <message>
        <source>Text color:</source>
        <translation>Couleur du texte&#xa0;:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Couleur de fond&#xa0;:</translation>
    </message>
    <message>
        <source>Border color:</source>
        <translation>Couleur de la bordure&#xa0;:</translation>
    </message>
    <message>
        <source>Corner color:</source>
        <translation>Couleur du coin&#xa0;:</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>Taille des icônes</translation>
    </message>
    <message>
        <source>Char/Word Counter</source>
        <translation>Compteur de caractères/mots</translation>
    </message>
    <message>
        <source>Count spaces as chars</source>
        <translation>Compter les espaces comme des caractères</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Show ite&amp;m count</source>
        <translation>Afficher le nombre d’é&amp;léments</translation>
    </message>
    <message>
        <source>Show &amp;word count</source>
        <translation>Afficher le nombre de &amp;mots</translation>
    </message>
    <message>
        <source>Show char c&amp;ount</source>
        <translation>Afficher le nombre de &amp;caractères</translation>
    </message>
    <message>
        <source>S&amp;how progress</source>
        <translation>Afficher la &amp;progression</translation>
    </message>
    <message>
        <source>Show summar&amp;y</source>
        <translation>Afficher le &amp;résumé</translation>
    </message>
    <message>
        <source>&amp;Nothing</source>
        <translation>Ri&amp;en</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>&amp;Show word count</source>
        <translation>Afficher le nom&amp;bre de mots</translation>
    </message>
    <message>
        <source>Sho&amp;w char count</source>
        <translation>Afficher le nombre &amp;de caractères</translation>
    </message>
    <message>
        <source>Show p&amp;rogress</source>
        <translation>Afficher la pro&amp;gression</translation>
    </message>
    <message>
        <source>Show summary</source>
        <translation>Afficher le résumé</translation>
    </message>
    <message>
        <source>Visible columns</source>
        <translation>Colonnes visibles</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Word count</source>
        <translation>Nombre de mots</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Image&#xa0;:</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Old st&amp;yle</source>
        <translation>Ancien st&amp;yle</translation>
    </message>
    <message>
        <source>&amp;New style</source>
        <translation>&amp;Nouveau style</translation>
    </message>
</context>
<context>
    <name>WorldTab</name>
    <message>
        <source>Build worlds.  Create hierarchy of broad categories down to specific details.</source>
        <translation>Construisez des univers. Créez une hiérarchie allant des grandes catégories jusqu’aux détails précis.</translation>
    </message>
    <message>
        <source>Populates with empty data</source>
        <translation>Remplit avec des données vides</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Source of passion</source>
        <translation>Source de passion</translation>
    </message>
    <message>
        <source>Source of conflict</source>
        <translation>Source de conflit</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Univers</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Pellucidan</source>
        <translation>À propos de Pellucidan</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Copyright &amp;copy; The Pellucidan developers</source>
        <translation>Copyright &amp;copy; les développeurs de Pellucidan</translation>
    </message>
    <message>
        <source>GNU General Public License Version 3</source>
        <translation>Licence publique générale GNU version 3</translation>
    </message>
    <message>
        <source>Software Versions in Use:</source>
        <translation>Versions des logiciels utilisés&#xa0;:</translation>
    </message>
</context>
<context>
    <name>atomicfile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>aucun nom de fichier</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>il dépasse %1 Mo</translation>
    </message>
</context>
<context>
    <name>backgroundList</name>
    <message>
        <source>Open Image</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Image files (*.jpg; *.jpeg; *.png)</source>
        <translation>Fichiers image (*.jpg; *.jpeg; *.png)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unable to load selected file</source>
        <translation>Impossible de charger le fichier sélectionné</translation>
    </message>
    <message>
        <source>Unable to add selected image:
%1</source>
        <translation>Impossible d’ajouter l’image sélectionnée&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>basicExporter</name>
    <message>
        <source>No command for %1.</source>
        <translation>Aucune commande pour %1.</translation>
    </message>
</context>
<context>
    <name>basicFormat</name>
    <message>
        <source>%1 is not implemented yet.</source>
        <translation>%1 n’est pas encore implémenté.</translation>
    </message>
    <message>
        <source>No content. Nothing saved.</source>
        <translation>Aucun contenu. Rien n’a été enregistré.</translation>
    </message>
</context>
<context>
    <name>basicItemView</name>
    <message>
        <source>POV:</source>
        <translation>Point de vue&#xa0;:</translation>
    </message>
    <message>
        <source>Word count</source>
        <translation>Nombre de mots</translation>
    </message>
    <message>
        <source>Goal:</source>
        <translation>Objectif&#xa0;:</translation>
    </message>
    <message>
        <source>One line summary</source>
        <translation>Résumé en une ligne</translation>
    </message>
    <message>
        <source>Few sentences summary:</source>
        <translation>Résumé en quelques phrases&#xa0;:</translation>
    </message>
</context>
<context>
    <name>characterModel</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>New character</source>
        <translation>Nouveau personnage</translation>
    </message>
</context>
<context>
    <name>cheatSheet</name>
    <message>
        <source>Filter (type the name of anything in your project)</source>
        <translation>Filtrer (saisissez le nom de n’importe quel élément de votre projet)</translation>
    </message>
    <message>
        <source>Keep the list shown</source>
        <translation>Garder la liste affichée</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
</context>
<context>
    <name>cmbOutlineCharacterChoser</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Secondaire</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
</context>
<context>
    <name>cmbOutlineChoser</name>
    <message>
        <source>Various</source>
        <translation>Valeurs diverses</translation>
    </message>
</context>
<context>
    <name>collapsibleDockWidgets</name>
    <message>
        <source>Dock Widgets Toolbar</source>
        <translation>Barre d’outils des panneaux</translation>
    </message>
</context>
<context>
    <name>collapsibleGroupBox2</name>
    <message>
        <source>Toggle</source>
        <translation>Afficher/masquer</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>only pellucidan projects (.plq) are supported!</source>
        <translation>seuls les projets pellucidan (.plq) sont pris en charge&#x202f;!</translation>
    </message>
    <message>
        <source>the project %1 does not exist!</source>
        <translation>le projet %1 n’existe pas&#x202f;!</translation>
    </message>
    <message>
        <source>Run the pellucidan application.</source>
        <translation>Lancer l’application pellucidan.</translation>
    </message>
    <message>
        <source>positional arguments:</source>
        <translation>arguments positionnels&#xa0;:</translation>
    </message>
    <message>
        <source>the pellucidan project (.plq) to open</source>
        <translation>le projet pellucidan (.plq) à ouvrir</translation>
    </message>
    <message>
        <source>options:</source>
        <translation>options&#xa0;:</translation>
    </message>
    <message>
        <source>show this help message and exit</source>
        <translation>afficher ce message d’aide et quitter</translation>
    </message>
    <message>
        <source>open a debugging console beside the main window</source>
        <translation>ouvrir une console de débogage à côté de la fenêtre principale</translation>
    </message>
    <message>
        <source>lower the threshold for messages logged to the terminal</source>
        <translation>abaisser le seuil des messages journalisés dans le terminal</translation>
    </message>
    <message>
        <source>override the default log file location</source>
        <translation>remplacer l’emplacement par défaut du fichier journal</translation>
    </message>
    <message>
        <source>argument -L/--logfile: expected one argument</source>
        <translation>argument -L/--logfile&#xa0;: un argument attendu</translation>
    </message>
    <message>
        <source>unrecognized arguments: %1</source>
        <translation>arguments non reconnus&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>corkDelegate</name>
    <message>
        <source>Full summary</source>
        <translation>Résumé complet</translation>
    </message>
    <message>
        <source>One line summary</source>
        <translation>Résumé en une ligne</translation>
    </message>
</context>
<context>
    <name>editorWidget</name>
    <message>
        <source>Root</source>
        <translation>Racine</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Texts of the folder</source>
        <translation>Textes du dossier</translation>
    </message>
    <message>
        <source>Index cards</source>
        <translation>Fiches</translation>
    </message>
    <message>
        <source>Outline of the folder</source>
        <translation>Plan du dossier</translation>
    </message>
    <message>
        <source>Split at cursor</source>
        <translation>Scinder au curseur</translation>
    </message>
</context>
<context>
    <name>exportPreviewPanel</name>
    <message>
        <source>This build cannot show PDF previews (it was built without Qt PDF). Export the PDF and open it in a PDF viewer.</source>
        <translation>Cette version ne peut pas afficher d’aperçus PDF (elle a été construite sans Qt PDF). Exportez le PDF et ouvrez-le dans une visionneuse PDF.</translation>
    </message>
    <message>
        <source>The PDF preview could not be read.</source>
        <translation>L’aperçu PDF n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>Markdown source</source>
        <translation>Source Markdown</translation>
    </message>
    <message>
        <source>HTML Source</source>
        <translation>Source HTML</translation>
    </message>
    <message>
        <source>HTML Output</source>
        <translation>Rendu HTML</translation>
    </message>
</context>
<context>
    <name>exportSettingsPages</name>
    <message>
        <source>Decide here what will be included in the final export.</source>
        <translation>Choisissez ici ce qui sera inclus dans l’exportation finale.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>%1Level %2 folder</source>
        <translation>%1Dossier de niveau %2</translation>
    </message>
    <message>
        <source>%1Level %2 text</source>
        <translation>%1Texte de niveau %2</translation>
    </message>
    <message>
        <source>I need more granularity</source>
        <translation>J’ai besoin de plus de finesse</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Filters what items will be included in the final export.</source>
        <translation>Filtre les éléments qui seront inclus dans l’exportation finale.</translation>
    </message>
    <message>
        <source>(Not fully implemented yet.)</source>
        <translation>(Pas encore entièrement implémenté.)</translation>
    </message>
    <message>
        <source>Ignore compile status (include all items)</source>
        <translation>Ignorer l’état de compilation (inclure tous les éléments)</translation>
    </message>
    <message>
        <source>Subitems of:</source>
        <translation>Sous-éléments de&#xa0;:</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police&#xa0;:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Taille de police&#xa0;:</translation>
    </message>
    <message>
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message>
        <source>Preview with highlighter.</source>
        <translation>Aperçu avec coloration syntaxique.</translation>
    </message>
    <message>
        <source>Empty line</source>
        <translation>Ligne vide</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Typographic replacements:</source>
        <translation>Remplacements typographiques&#xa0;:</translation>
    </message>
    <message>
        <source>Replace ... with …</source>
        <translation>Remplacer ... par …</translation>
    </message>
    <message>
        <source>Replace --- with —</source>
        <translation>Remplacer --- par —</translation>
    </message>
    <message>
        <source>Replace double quotes (&quot;) with:</source>
        <translation>Remplacer les guillemets doubles (&quot;) par&#xa0;:</translation>
    </message>
    <message>
        <source>Replace single quotes (&apos;) with:</source>
        <translation>Remplacer les guillemets simples (&apos;) par&#xa0;:</translation>
    </message>
    <message>
        <source>Remove multiple spaces</source>
        <translation>Supprimer les espaces multiples</translation>
    </message>
    <message>
        <source>Custom replacements:</source>
        <translation>Remplacements personnalisés&#xa0;:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>With</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>RegExp</source>
        <translation>Expr. rég.</translation>
    </message>
    <message>
        <source>If checked, uses regular expression for replacement. If unchecked, replaced as plain text.</source>
        <translation>Coché, le remplacement utilise une expression régulière. Décoché, le texte est remplacé tel quel.</translation>
    </message>
    <message>
        <source>What goes into the book, by kind and level</source>
        <translation>Ce qui entre dans le livre, par type et par niveau</translation>
    </message>
</context>
<context>
    <name>exportSettingsPanel</name>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Pandoc: %1</source>
        <translation>Pandoc&#xa0;: %1</translation>
    </message>
    <message>
        <source>Between folders:</source>
        <translation>Entre dossiers&#xa0;:</translation>
    </message>
    <message>
        <source>Between texts:</source>
        <translation>Entre textes&#xa0;:</translation>
    </message>
    <message>
        <source>Between folder and text:</source>
        <translation>Entre un dossier et un texte&#xa0;:</translation>
    </message>
    <message>
        <source>Between text and folder:</source>
        <translation>Entre un texte et un dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Separations</source>
        <translation>Séparations</translation>
    </message>
    <message>
        <source>Transformations</source>
        <translation>Transformations</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Pandoc</source>
        <translation>Pandoc</translation>
    </message>
</context>
<context>
    <name>exporterDialog</name>
    <message>
        <source>%1 (not implemented yet)</source>
        <translation>%1 (pas encore implémenté)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export to:</source>
        <translation>Exporter vers&#xa0;:</translation>
    </message>
    <message>
        <source>Manage exporters</source>
        <translation>Gérer les exportateurs</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>No folder for the preview could be made.</source>
        <translation>Aucun dossier n’a pu être créé pour l’aperçu.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Échec de l’exportation</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exporté vers %1.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Choose output file…</source>
        <translation>Choisir le fichier de sortie…</translation>
    </message>
</context>
<context>
    <name>exporterSettings</name>
    <message>
        <source>Could not process regular expression: 
%1</source>
        <translation>Impossible de traiter l’expression régulière&#xa0;: 
%1</translation>
    </message>
    <message>
        <source>Could not read the exporter settings &quot;%1&quot;: %2</source>
        <translation>Impossible de lire les paramètres d’exportation «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 at offset %2</source>
        <translation>%1 à la position %2</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>ce n’est pas un objet JSON</translation>
    </message>
    <message>
        <source>Could not write the exporter settings &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire les paramètres d’exportation «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>exportersManager</name>
    <message>
        <source>Manage Exporters</source>
        <translation>Gérer les exportateurs</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Offers export to</source>
        <translation>Propose l’exportation vers</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Statut&#xa0;:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin&#xa0;:</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installé</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>%1 not found. Install it, or set path manually.</source>
        <translation>%1 introuvable. Installez-le ou indiquez son chemin manuellement.</translation>
    </message>
    <message>
        <source>Set %1 executable path.</source>
        <translation>Définir le chemin de l’exécutable %1.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status:&lt;/b&gt; uninstalled.</source>
        <translation>&lt;b&gt;État :&lt;/b&gt; non installé.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Requires:&lt;/b&gt; </source>
        <translation>&lt;b&gt;Nécessite :&lt;/b&gt; </translation>
    </message>
</context>
<context>
    <name>frequencyAnalyzer</name>
    <message>
        <source>Frequency Analyzer</source>
        <translation>Analyseur de fréquence</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>Expressions</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Minimum size:</source>
        <translation>Taille minimale&#xa0;:</translation>
    </message>
    <message>
        <source>Exclude words (comma separated):</source>
        <translation>Mots à exclure (séparés par des virgules)&#xa0;:</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Word frequency</source>
        <translation>Fréquence des mots</translation>
    </message>
    <message>
        <source>Number of words: from</source>
        <translation>Nombre de mots&#xa0;: de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Phrase frequency</source>
        <translation>Fréquence des expressions</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>fullScreenEditor</name>
    <message>
        <source>Theme:</source>
        <translation>Thème&#xa0;:</translation>
    </message>
    <message>
        <source>Spellcheck</source>
        <translation>Vérification orthographique</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>New Text</source>
        <translation>Nouveau texte</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Title: Show Full Path</source>
        <translation>Titre&#xa0;: afficher le chemin complet</translation>
    </message>
    <message>
        <source>Theme selector</source>
        <translation>Sélecteur de thème</translation>
    </message>
    <message>
        <source>Word count</source>
        <translation>Nombre de mots</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Progress: Auto Show/Hide</source>
        <translation>Progression&#xa0;: affichage/masquage automatique</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Clock: Show Seconds</source>
        <translation>Horloge&#xa0;: afficher les secondes</translation>
    </message>
    <message>
        <source>%1 words / %2</source>
        <translation>%1 mots / %2</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 mots</translation>
    </message>
    <message>
        <source>Auto-hide</source>
        <translation>Masquer automatiquement</translation>
    </message>
    <message>
        <source>Check spelling</source>
        <translation>Vérifier l’orthographe</translation>
    </message>
    <message>
        <source>Previous text</source>
        <translation>Texte précédent</translation>
    </message>
    <message>
        <source>Next text</source>
        <translation>Texte suivant</translation>
    </message>
    <message>
        <source>New text after this one</source>
        <translation>Nouveau texte après celui-ci</translation>
    </message>
    <message>
        <source>Leave the distraction-free mode (Esc)</source>
        <translation>Quitter le mode sans distraction (Échap)</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>generalSettings</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Import under:</source>
        <translation>Importer sous&#xa0;:</translation>
    </message>
    <message>
        <source>Import in a top-level folder</source>
        <translation>Importer dans un dossier de premier niveau</translation>
    </message>
    <message>
        <source>Split scenes at:</source>
        <translation>Scinder les scènes à&#xa0;:</translation>
    </message>
    <message>
        <source>Trim long titles (&gt; 32 chars)</source>
        <translation>Tronquer les titres longs (&gt; 32 caractères)</translation>
    </message>
</context>
<context>
    <name>helpLabel</name>
    <message>
        <source>If you don&apos;t wanna see me, you can hide me in Help menu.</source>
        <translation>Si vous ne voulez plus me voir, vous pouvez me masquer dans le menu Aide.</translation>
    </message>
</context>
<context>
    <name>historyCharts</name>
    <message>
        <source>Goal reached</source>
        <translation>Objectif atteint</translation>
    </message>
    <message>
        <source>Below the goal</source>
        <translation>Sous l’objectif</translation>
    </message>
    <message>
        <source>Words written</source>
        <translation>Mots écrits</translation>
    </message>
    <message>
        <source>Daily goal × 7</source>
        <translation>Objectif quotidien × 7</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Objectif quotidien</translation>
    </message>
    <message>
        <source>Total words</source>
        <translation>Total des mots</translation>
    </message>
</context>
<context>
    <name>importanceTree</name>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Secondaire</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
</context>
<context>
    <name>importerDialog</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Clear file</source>
        <translation>Retirer le fichier</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Install pandoc to import from much more formats</source>
        <translation>Installez pandoc pour importer depuis bien plus de formats</translation>
    </message>
    <message>
        <source>Select import folder</source>
        <translation>Sélectionner le dossier d’importation</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>Importer depuis un fichier</translation>
    </message>
    <message>
        <source>Import complete!</source>
        <translation>Importation terminée&#x202f;!</translation>
    </message>
    <message>
        <source>Items to import</source>
        <translation>Éléments à importer</translation>
    </message>
    <message>
        <source>Text of the chosen item</source>
        <translation>Texte de l’élément choisi</translation>
    </message>
    <message>
        <source>Nothing to preview from %1: %2</source>
        <translation>Rien à prévisualiser depuis %1 : %2</translation>
    </message>
    <message>
        <source>Nothing was imported from %1: %2</source>
        <translation>Rien n’a été importé depuis %1 : %2</translation>
    </message>
</context>
<context>
    <name>journalRecovery</name>
    <message>
        <source>Recovered text</source>
        <translation>Texte récupéré</translation>
    </message>
</context>
<context>
    <name>lineEditView</name>
    <message>
        <source>Various</source>
        <translation>Valeurs diverses</translation>
    </message>
</context>
<context>
    <name>loadSave</name>
    <message>
        <source>%1 is a damaged archive (%2).</source>
        <translation>%1 est une archive endommagée (%2).</translation>
    </message>
    <message>
        <source>%1 holds an unreadable format version.</source>
        <translation>%1 contient une version de format illisible.</translation>
    </message>
    <message>
        <source>%1 is not a project file: it is neither an archive nor a format version number.</source>
        <translation>%1 n’est pas un fichier de projet&#xa0;: ce n’est ni une archive ni un numéro de version de format.</translation>
    </message>
    <message>
        <source>%1 names format version 0, which exists only as an archive.</source>
        <translation>%1 indique la version de format 0, qui n’existe que sous forme d’archive.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The folder %1 that holds the project&apos;s files is missing.</source>
        <translation>Le dossier %1 qui contient les fichiers du projet est introuvable.</translation>
    </message>
    <message>
        <source>Cannot save project because there is no current project in the UI.</source>
        <translation>Impossible d’enregistrer le projet, car aucun projet n’est ouvert dans l’interface.</translation>
    </message>
    <message>
        <source>You don&apos;t have write access to save this project there.</source>
        <translation>Vous n’avez pas les droits d’écriture nécessaires pour enregistrer ce projet à cet endroit.</translation>
    </message>
    <message>
        <source>Cannot build the archive %1: %2</source>
        <translation>Impossible de créer l’archive %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot keep the old archive %1, which holds files that are not part of the project.</source>
        <translation>Impossible de conserver l’ancienne archive %1, qui contient des fichiers ne faisant pas partie du projet.</translation>
    </message>
    <message>
        <source>Some files were not saved: %1</source>
        <translation>Certains fichiers n’ont pas été enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot write a copy of our version beside the files changed by another program.</source>
        <translation>Impossible d’écrire une copie de votre version à côté des fichiers modifiés par un autre programme.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 ne peut pas être ouvert : %2.</translation>
    </message>
    <message>
        <source>Cannot save over %1: it is written in format version %2, newer than this program writes (%3). Save the project under another name.</source>
        <translation>Impossible d’enregistrer par-dessus %1 : il est écrit dans la version %2 du format, plus récente que celle qu’écrit ce programme (%3). Enregistrez le projet sous un autre nom.</translation>
    </message>
</context>
<context>
    <name>locker</name>
    <message>
        <source>Lock screen:</source>
        <translation>Verrouiller l’écran&#xa0;:</translation>
    </message>
    <message>
        <source>Word target</source>
        <translation>Objectif de mots</translation>
    </message>
    <message>
        <source>Time target</source>
        <translation>Objectif de temps</translation>
    </message>
    <message>
        <source> words</source>
        <translation> mots</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source>Lock !</source>
        <translation>Verrouiller&#x202f;!</translation>
    </message>
    <message>
        <source>~%1 h.</source>
        <translation>~%1 h.</translation>
    </message>
    <message>
        <source>~%1 mn.</source>
        <translation>~%1 min.</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 s.</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <translation>Encore %1</translation>
    </message>
    <message>
        <source>%1 words remaining</source>
        <translation>Encore %1 mots</translation>
    </message>
</context>
<context>
    <name>mainEditor</name>
    <message>
        <source>Go to parent item</source>
        <translation>Aller à l’élément parent</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Index cards</source>
        <translation>Fiches</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Racine</translation>
    </message>
    <message>
        <source>(%1 chars) %2  words / %3 </source>
        <translation>(%1 caractères) %2  mots / %3 </translation>
    </message>
    <message>
        <source>%1  words / %2 </source>
        <translation>%1  mots / %2 </translation>
    </message>
    <message>
        <source>%1 chars</source>
        <translation>%1 caractères</translation>
    </message>
    <message>
        <source>%1 chars </source>
        <translation>%1 caractères </translation>
    </message>
    <message>
        <source>%1 words </source>
        <translation>%1 mots </translation>
    </message>
    <message>
        <source>Size of the index cards</source>
        <translation>Taille des fiches</translation>
    </message>
    <message>
        <source>Distraction-free mode (F11)</source>
        <translation>Mode sans distraction (F11)</translation>
    </message>
</context>
<context>
    <name>markdown</name>
    <message>
        <source>&lt;p&gt;Just like plain text, excepts adds markdown titles.&lt;/p&gt;&lt;p&gt;Presupposes that texts are formatted in markdown.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Comme le texte brut, mais ajoute des titres Markdown.&lt;/p&gt;&lt;p&gt;Suppose que les textes sont rédigés en Markdown.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Markdown files (*.md);; Any files (*)</source>
        <translation>Fichiers Markdown (*.md);; Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>metadataView</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>One line summary</source>
        <translation>Résumé en une ligne</translation>
    </message>
    <message>
        <source>Full summary</source>
        <translation>Résumé complet</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Notes / References</source>
        <translation>Notes / Références</translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation>Révisions</translation>
    </message>
</context>
<context>
    <name>outlineBasics</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr&#x202f;?</translation>
    </message>
    <message>
        <source>About to remove</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>You&apos;re about to delete {} item(s).</source>
        <translation>Vous êtes sur le point de supprimer {} élément(s).</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show this warning in the future.</source>
        <translation>&amp;Ne plus afficher cet avertissement.</translation>
    </message>
    <message>
        <source>Select at least two items. Folders are ignored.</source>
        <translation>Sélectionnez au moins deux éléments. Les dossiers sont ignorés.</translation>
    </message>
    <message>
        <source>All items must be on the same level (share the same parent).</source>
        <translation>Tous les éléments doivent être au même niveau (avoir le même parent).</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Racine</translation>
    </message>
    <message>
        <source>Open {}</source>
        <translation>Ouvrir {}</translation>
    </message>
    <message>
        <source>Open {} items in new tabs</source>
        <translation>Ouvrir {} éléments dans de nouveaux onglets</translation>
    </message>
    <message>
        <source>Open {} in a new tab</source>
        <translation>Ouvrir {} dans un nouvel onglet</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <translation>Nouveau &amp;dossier</translation>
    </message>
    <message>
        <source>New &amp;Text</source>
        <translation>Nouveau &amp;texte</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>Set POV</source>
        <translation>Définir le point de vue</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Secondaire</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
    <message>
        <source>Set Status</source>
        <translation>Définir le statut</translation>
    </message>
    <message>
        <source>Set Label</source>
        <translation>Définir l’étiquette</translation>
    </message>
    <message>
        <source>Set Custom Icon</source>
        <translation>Définir une icône personnalisée</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Rétablir l’icône par défaut</translation>
    </message>
    <message>
        <source>Filter icons</source>
        <translation>Filtrer les icônes</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>New Text</source>
        <translation>Nouveau texte</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Drag and Drop</source>
        <translation>Glisser-déposer</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Déposer</translation>
    </message>
</context>
<context>
    <name>outlineCharacterDelegate</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Secondaire</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
</context>
<context>
    <name>outlineItem</name>
    <message>
        <source>{} words / {} ({})</source>
        <translation>{} mots / {} ({})</translation>
    </message>
    <message>
        <source>{} words</source>
        <translation>{} mots</translation>
    </message>
</context>
<context>
    <name>outlineModel</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>POV</source>
        <translation>PDV</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compiler</translation>
    </message>
    <message>
        <source>Word count</source>
        <translation>Nombre de mots</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
</context>
<context>
    <name>pandocConverter</name>
    <message>
        <source>pandoc failed with exit status %1.</source>
        <translation>pandoc a échoué avec le code de sortie %1.</translation>
    </message>
</context>
<context>
    <name>pandocExporter</name>
    <message>
        <source>PDF files (*.pdf);; Any files (*)</source>
        <translation>Fichiers PDF (*.pdf);; Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&lt;p&gt;A universal document converter. Can be used to convert Markdown to a wide range of other formats.&lt;/p&gt;&lt;p&gt;Website: &lt;a href=&apos;https://pandoc.org&apos;&gt;https://pandoc.org&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un convertisseur de documents universel. Permet de convertir le Markdown vers un large éventail d’autres formats.&lt;/p&gt;&lt;p&gt;Site web&#xa0;: &lt;a href=&apos;https://pandoc.org&apos;&gt;https://pandoc.org&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Install pandoc to benefit from a wide range of export formats (DocX, ePub, PDF, etc.)</source>
        <translation>Installez pandoc pour profiter d’un large éventail de formats d’exportation (DocX, ePub, PDF, etc.)</translation>
    </message>
    <message>
        <source>Markdown files (*.md);; Any files (*)</source>
        <translation>Fichiers Markdown (*.md);; Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export to markdown, using pandoc. Allows more formatting options
than the basic pellucidan exporter.</source>
        <translation>Exportation en Markdown avec pandoc. Offre plus d’options de mise en forme
que l’exportateur de base de Pellucidan.</translation>
    </message>
    <message>
        <source>Tex files (*.tex);; Any files (*)</source>
        <translation>Fichiers TeX (*.tex);; Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>LaTeX is a word processor and document markup language used to create
beautiful documents.</source>
        <translation>LaTeX est un système de composition et un langage de balisage qui sert à créer
de beaux documents.</translation>
    </message>
    <message>
        <source>HTML files (*.html);; Any files (*)</source>
        <translation>Fichiers HTML (*.html);; Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>A little known format modestly used. You know, web sites for example.</source>
        <translation>Un format peu connu et modestement utilisé. Les sites web, par exemple.</translation>
    </message>
    <message>
        <source>ePub files (*.epub);; Any files (*)</source>
        <translation>Fichiers ePub (*.epub);; Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Books that don&apos;t kill trees.</source>
        <translation>Des livres qui épargnent les arbres.</translation>
    </message>
    <message>
        <source>OpenDocument files (*.odt);; Any files (*)</source>
        <translation>Fichiers OpenDocument (*.odt);; Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>OpenDocument format. Used by LibreOffice for example.</source>
        <translation>Format OpenDocument. Utilisé par exemple par LibreOffice.</translation>
    </message>
    <message>
        <source>DocX files (*.docx);; Any files (*)</source>
        <translation>Fichiers DocX (*.docx);; Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Microsoft Office (.docx) document.</source>
        <translation>Document Microsoft Office (.docx).</translation>
    </message>
    <message>
        <source>reST files (*.rst);; Any files (*)</source>
        <translation>Fichiers reST (*.rst);; Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>reStructuredText is a lightweight markup language.</source>
        <translation>reStructuredText est un langage de balisage léger.</translation>
    </message>
    <message>
        <source>OPML files (*.opml);; Any files (*)</source>
        <translation>Fichiers OPML (*.opml);; Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The purpose of this format is to provide a way to exchange information
between outliners and Internet services that can be browsed or controlled
through an outliner.</source>
        <translation>Ce format permet d’échanger des informations entre logiciels de plans
et services Internet qui peuvent être parcourus ou commandés
au moyen d’un logiciel de plans.</translation>
    </message>
    <message>
        <source>No command for pandoc.</source>
        <translation>Aucune commande pour pandoc.</translation>
    </message>
    <message>
        <source>Needs weasyprint or LaTeX to be installed.</source>
        <translation>Nécessite l’installation de weasyprint ou de LaTeX.</translation>
    </message>
    <message>
        <source>weasyprint or a valid LaTeX installation. Pandoc recommendations can be found on: &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt;. If you want Unicode support, you need XeLaTeX.</source>
        <translation>weasyprint ou une installation LaTeX valide. Les recommandations de pandoc se trouvent sur&#xa0;: &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt;. Pour la prise en charge d’Unicode, il vous faut XeLaTeX.</translation>
    </message>
    <message>
        <source>PDF export needs weasyprint or a LaTeX installation with pdflatex, xelatex or lualatex on the search path (on Debian or Ubuntu: apt install weasyprint, or texlive-xetex). See %1.</source>
        <translation>L’exportation PDF nécessite weasyprint ou une installation LaTeX avec pdflatex, xelatex ou lualatex dans le chemin de recherche (sous Debian ou Ubuntu&#xa0;: apt install weasyprint, ou texlive-xetex). Voir %1.</translation>
    </message>
</context>
<context>
    <name>pandocFormat</name>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>pandoc wrote no output file.</source>
        <translation>pandoc n’a écrit aucun fichier de sortie.</translation>
    </message>
    <message>
        <source>%1 cannot be exported: it needs %2</source>
        <translation>Impossible d’exporter en %1&#xa0;: cela nécessite %2</translation>
    </message>
    <message>
        <source>The PDF engine &quot;%1&quot; chosen in the PDF settings is not installed: choose another engine, or install it.</source>
        <translation>Le moteur PDF «&#xa0;%1&#xa0;» choisi dans les paramètres PDF n’est pas installé&#xa0;: choisissez un autre moteur, ou installez-le.</translation>
    </message>
    <message>
        <source>The image %1 lies outside the project&apos;s folder and was left out.</source>
        <translation>L’image %1 se trouve hors du dossier du projet et a été laissée de côté.</translation>
    </message>
</context>
<context>
    <name>pandocSettings</name>
    <message>
        <source>Standalone document (not just a fragment)</source>
        <translation>Document autonome (pas seulement un fragment)</translation>
    </message>
    <message>
        <source>Include a table of contents.</source>
        <translation>Inclure une table des matières.</translation>
    </message>
    <message>
        <source>Number of sections level to include in TOC: </source>
        <translation>Nombre de niveaux de sections à inclure dans la table des matières&#xa0;: </translation>
    </message>
    <message>
        <source>Typographically correct output</source>
        <translation>Sortie typographiquement correcte</translation>
    </message>
    <message>
        <source>Normalize the document (cleaner)</source>
        <translation>Normaliser le document (plus propre)</translation>
    </message>
    <message>
        <source>Specify the base level for headers: </source>
        <translation>Indiquer le niveau de base des titres&#xa0;: </translation>
    </message>
    <message>
        <source>Disable YAML metadata block.
Use that if you get YAML related error.</source>
        <translation>Désactiver le bloc de métadonnées YAML.
Utilisez cette option si vous obtenez une erreur liée à YAML.</translation>
    </message>
    <message>
        <source>Enable the support on markdown for line break on new line.</source>
        <translation>Activer la prise en charge, en Markdown, des sauts de ligne à chaque nouvelle ligne.</translation>
    </message>
    <message>
        <source>Use reference-style links instead of inline links</source>
        <translation>Utiliser des liens de style référence au lieu de liens en ligne</translation>
    </message>
    <message>
        <source>Use ATX-style headers</source>
        <translation>Utiliser des titres de style ATX</translation>
    </message>
    <message>
        <source>Self-contained HTML files, with no dependencies</source>
        <translation>Fichiers HTML autonomes, sans dépendances</translation>
    </message>
    <message>
        <source>Use &lt;q&gt; tags for quotes in HTML</source>
        <translation>Utiliser des balises &lt;q&gt; pour les citations en HTML</translation>
    </message>
    <message>
        <source>LaTeX engine used to produce the PDF.</source>
        <translation>Moteur LaTeX utilisé pour produire le PDF.</translation>
    </message>
    <message>
        <source>Engine used to produce the PDF.</source>
        <translation>Moteur utilisé pour produire le PDF.</translation>
    </message>
    <message>
        <source>Convert to ePUB3</source>
        <translation>Convertir en ePUB3</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Format du papier&#xa0;:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Taille de police&#xa0;:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Classe&#xa0;:</translation>
    </message>
    <message>
        <source>Line spacing:</source>
        <translation>Interligne&#xa0;:</translation>
    </message>
</context>
<context>
    <name>pellucidanExporter</name>
    <message>
        <source>&lt;p&gt;Default exporter, provides basic formats used by other exporters.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Exportateur par défaut, fournit les formats de base utilisés par les autres exportateurs.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>plainText</name>
    <message>
        <source>Plain text</source>
        <translation>Texte brut</translation>
    </message>
    <message>
        <source>&lt;p&gt;Simplest export to plain text. Allows you to use your own markup not understood&lt;/p&gt;&lt;p&gt;by Pellucidan, for example &lt;a href=&apos;https://fountain.io&apos;&gt;Fountain&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L’exportation la plus simple, en texte brut. Permet d’utiliser votre propre balisage, non reconnu&lt;/p&gt;&lt;p&gt;par Pellucidan, par exemple &lt;a href=&apos;https://fountain.io&apos;&gt;Fountain&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Text files (*.txt);; Any files (*)</source>
        <translation>Fichiers texte (*.txt);; Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>plotDelegate</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Promise</source>
        <translation>Promesse</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Try / Fail</source>
        <translation>Essai / échec</translation>
    </message>
    <message>
        <source>No and</source>
        <translation>Non, et</translation>
    </message>
    <message>
        <source>Yes but</source>
        <translation>Oui, mais</translation>
    </message>
    <message>
        <source>Freytag&apos;s pyramid</source>
        <translation>Pyramide de Freytag</translation>
    </message>
    <message>
        <source>Exposition</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Rising action</source>
        <translation>Action montante</translation>
    </message>
    <message>
        <source>Climax</source>
        <translation>Point culminant</translation>
    </message>
    <message>
        <source>Falling action</source>
        <translation>Action descendante</translation>
    </message>
    <message>
        <source>Three acts</source>
        <translation>Trois actes</translation>
    </message>
    <message>
        <source>1. Setup</source>
        <translation>1. Mise en place</translation>
    </message>
    <message>
        <source>1. Inciting event</source>
        <translation>1. Élément déclencheur</translation>
    </message>
    <message>
        <source>1. Turning point</source>
        <translation>1. Tournant</translation>
    </message>
    <message>
        <source>2. Choice</source>
        <translation>2. Choix</translation>
    </message>
    <message>
        <source>2. Reversal</source>
        <translation>2. Retournement</translation>
    </message>
    <message>
        <source>2. Disaster</source>
        <translation>2. Catastrophe</translation>
    </message>
    <message>
        <source>3. Stand up</source>
        <translation>3. Sursaut</translation>
    </message>
    <message>
        <source>3. Climax</source>
        <translation>3. Point culminant</translation>
    </message>
    <message>
        <source>3. Ending</source>
        <translation>3. Dénouement</translation>
    </message>
    <message>
        <source>Hero&apos;s journey</source>
        <translation>Voyage du héros</translation>
    </message>
    <message>
        <source>Ordinary world</source>
        <translation>Monde ordinaire</translation>
    </message>
    <message>
        <source>Call to adventure</source>
        <translation>Appel de l’aventure</translation>
    </message>
    <message>
        <source>Refusal of the call</source>
        <translation>Refus de l’appel</translation>
    </message>
    <message>
        <source>Meeting with mentor</source>
        <translation>Rencontre avec le mentor</translation>
    </message>
    <message>
        <source>Crossing the Threshold</source>
        <translation>Passage du seuil</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Épreuves</translation>
    </message>
    <message>
        <source>Approach</source>
        <translation>Approche</translation>
    </message>
    <message>
        <source>Abyss</source>
        <translation>Abîme</translation>
    </message>
    <message>
        <source>Reward / Revelation</source>
        <translation>Récompense / révélation</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>Atonement</source>
        <translation>Expiation</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>plotModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Méta</translation>
    </message>
    <message>
        <source>New plot</source>
        <translation>Nouvelle intrigue</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Personnages</translation>
    </message>
    <message>
        <source>Resolution steps</source>
        <translation>Étapes de résolution</translation>
    </message>
    <message>
        <source>New step</source>
        <translation>Nouvelle étape</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Secondaire</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineure</translation>
    </message>
</context>
<context>
    <name>plotTreeView</name>
    <message>
        <source>**Plot:** %1</source>
        <translation>**Intrigue&#xa0;:** %1</translation>
    </message>
</context>
<context>
    <name>processRunner</name>
    <message>
        <source>Could not start &quot;%1&quot;: %2</source>
        <translation>Impossible de démarrer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not finish within %2 seconds and was stopped.</source>
        <translation>«&#xa0;%1&#xa0;» ne s’est pas terminé en %2 secondes et a été arrêté.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stopped unexpectedly: %2</source>
        <translation>«&#xa0;%1&#xa0;» s’est arrêté de manière inattendue&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>projectBackup</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is too large to back up.</source>
        <translation>%1 est trop volumineux pour être sauvegardé.</translation>
    </message>
    <message>
        <source>%1 is a damaged archive (%2).</source>
        <translation>%1 est une archive endommagée (%2).</translation>
    </message>
    <message>
        <source>The folder %1 that holds the project&apos;s files is missing.</source>
        <translation>Le dossier %1 qui contient les fichiers du projet est introuvable.</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>Impossible de lire %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Cannot build the backup of %1: %2</source>
        <translation>Impossible de créer la sauvegarde de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not a project file name (*.plq).</source>
        <translation>%1 n’est pas un nom de fichier de projet (*.plq).</translation>
    </message>
    <message>
        <source>%1 already exists; a backup is only ever restored as a new project.</source>
        <translation>%1 existe déjà&#x202f;; une sauvegarde est toujours restaurée en tant que nouveau projet.</translation>
    </message>
    <message>
        <source>%1 is too large to be a backup.</source>
        <translation>%1 est trop volumineux pour être une sauvegarde.</translation>
    </message>
    <message>
        <source>%1 is not a backup archive.</source>
        <translation>%1 n’est pas une archive de sauvegarde.</translation>
    </message>
</context>
<context>
    <name>projectTemplates</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Something</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Empty fiction</source>
        <translation>Fiction vide</translation>
    </message>
    <message>
        <source>Novel</source>
        <translation>Roman</translation>
    </message>
    <message>
        <source>Novella</source>
        <translation>Court roman</translation>
    </message>
    <message>
        <source>Short Story</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Trilogy</source>
        <translation>Trilogie</translation>
    </message>
    <message>
        <source>Empty non-fiction</source>
        <translation>Non-fiction vide</translation>
    </message>
    <message>
        <source>Research paper</source>
        <translation>Article de recherche</translation>
    </message>
    <message>
        <source>Fiction</source>
        <translation>Fiction</translation>
    </message>
    <message>
        <source>Non-fiction</source>
        <translation>Non-fiction</translation>
    </message>
    <message>
        <source>&lt;b&gt;Total:&lt;/b&gt; {} words (~ {} pages)</source>
        <translation>&lt;b&gt;Total&#xa0;:&lt;/b&gt; {} mots (~ {} pages)</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Chapitre</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
</context>
<context>
    <name>propertiesView</name>
    <message>
        <source>POV</source>
        <translation>Point de vue</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Compiler</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Word count</source>
        <translation>Nombre de mots</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>references</name>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Secondaire</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Personnages</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Textes</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Intrigues</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Univers</translation>
    </message>
    <message>
        <source>Go to {}.</source>
        <translation>Aller à {}.</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin&#xa0;:</translation>
    </message>
    <message>
        <source>Stats:</source>
        <translation>Statistiques&#xa0;:</translation>
    </message>
    <message>
        <source>POV:</source>
        <translation>Point de vue&#xa0;:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Statut&#xa0;:</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Étiquette&#xa0;:</translation>
    </message>
    <message>
        <source>Short summary:</source>
        <translation>Résumé court&#xa0;:</translation>
    </message>
    <message>
        <source>Long summary:</source>
        <translation>Résumé long&#xa0;:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes&#xa0;:</translation>
    </message>
    <message>
        <source>Motivation</source>
        <translation>Motivation</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Conflit</translation>
    </message>
    <message>
        <source>Epiphany</source>
        <translation>Épiphanie</translation>
    </message>
    <message>
        <source>Short summary</source>
        <translation>Résumé court</translation>
    </message>
    <message>
        <source>Longer summary</source>
        <translation>Résumé plus long</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>Informations de base</translation>
    </message>
    <message>
        <source>Detailed info</source>
        <translation>Informations détaillées</translation>
    </message>
    <message>
        <source>POV of:</source>
        <translation>Point de vue de&#xa0;:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Resolution steps</source>
        <translation>Étapes de résolution</translation>
    </message>
    <message>
        <source>Passion</source>
        <translation>Passion</translation>
    </message>
    <message>
        <source>Not a reference: {}.</source>
        <translation>Ce n’est pas une référence&#xa0;: {}.</translation>
    </message>
    <message>
        <source>Unknown reference: {}.</source>
        <translation>Référence inconnue&#xa0;: {}.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unknown reference:&lt;/b&gt; {}.</source>
        <translation>&lt;b&gt;Référence inconnue&#xa0;:&lt;/b&gt; {}.</translation>
    </message>
    <message>
        <source>Folder: &lt;b&gt;{}&lt;/b&gt;</source>
        <translation>Dossier&#xa0;: &lt;b&gt;{}&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Text: &lt;b&gt;{}&lt;/b&gt;</source>
        <translation>Texte&#xa0;: &lt;b&gt;{}&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Character: &lt;b&gt;{}&lt;/b&gt;</source>
        <translation>Personnage&#xa0;: &lt;b&gt;{}&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Plot: &lt;b&gt;{}&lt;/b&gt;</source>
        <translation>Intrigue&#xa0;: &lt;b&gt;{}&lt;/b&gt;</translation>
    </message>
    <message>
        <source>World: &lt;b&gt;{}&lt;/b&gt;</source>
        <translation>Univers&#xa0;: &lt;b&gt;{}&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Referenced in:</source>
        <translation>Référencé dans&#xa0;:</translation>
    </message>
    <message>
        <source>Character reference {} not found.</source>
        <translation>Référence de personnage {} introuvable.</translation>
    </message>
    <message>
        <source>Text reference {} not found.</source>
        <translation>Référence de texte {} introuvable.</translation>
    </message>
    <message>
        <source>Plot reference {} not found.</source>
        <translation>Référence d’intrigue {} introuvable.</translation>
    </message>
    <message>
        <source>World reference {} not found.</source>
        <translation>Référence d’univers {} introuvable.</translation>
    </message>
    <message>
        <source>Unable to identify reference type: {}.</source>
        <translation>Impossible d’identifier le type de référence&#xa0;: {}.</translation>
    </message>
</context>
<context>
    <name>revisions</name>
    <message>
        <source>Line {}:</source>
        <translation>Ligne {}&#xa0;:</translation>
    </message>
    <message>
        <source>Show modifications</source>
        <translation>Afficher les modifications</translation>
    </message>
    <message>
        <source>Show ancient version</source>
        <translation>Afficher l’ancienne version</translation>
    </message>
    <message>
        <source>Show spaces</source>
        <translation>Afficher les espaces</translation>
    </message>
    <message>
        <source>Show modifications only</source>
        <translation>Afficher uniquement les modifications</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Revisions are off. Turn them on in Settings › Revisions.</source>
        <translation>Les révisions sont désactivées. Activez-les dans Paramètres › Révisions.</translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation>Révisions</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>Il y a %n an</numerusform>
            <numerusform>Il y a %n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>Il y a %n mois</numerusform>
            <numerusform>Il y a %n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>Il y a %n jour</numerusform>
            <numerusform>Il y a %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>Il y a %n heure</numerusform>
            <numerusform>Il y a %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>Il y a %n minute</numerusform>
            <numerusform>Il y a %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>Il y a %n seconde</numerusform>
            <numerusform>Il y a %n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>searchMenu</name>
    <message>
        <source>Outline</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Personnages</translation>
    </message>
    <message>
        <source>FlatData</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Univers</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Intrigue</translation>
    </message>
    <message>
        <source>Search in:</source>
        <translation>Rechercher dans&#xa0;:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Match words</source>
        <translation>Mots entiers</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expression régulière</translation>
    </message>
</context>
<context>
    <name>settingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation>Révisions</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vues</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statuts</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Pages of the settings</source>
        <translation>Pages des réglages</translation>
    </message>
</context>
<context>
    <name>sldImportance</name>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Secondaire</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
    <message>
        <source>Importance</source>
        <translation>Importance</translation>
    </message>
</context>
<context>
    <name>splitDialog</name>
    <message>
        <source>&lt;p&gt;Split selected item(s) at the given mark.&lt;/p&gt;&lt;p&gt;When one of the selected items is a folder, the split is applied recursively to &lt;i&gt;all&lt;/i&gt; of its children.&lt;/p&gt;&lt;p&gt;The mark can contain these escape sequences:&lt;ul&gt;&lt;li&gt;&lt;b&gt;&lt;code&gt;\n&lt;/code&gt;&lt;/b&gt;: line break&lt;/li&gt;&lt;li&gt;&lt;b&gt;&lt;code&gt;\t&lt;/code&gt;&lt;/b&gt;: tab&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;Mark:&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Scinder le ou les éléments sélectionnés au séparateur indiqué.&lt;/p&gt;&lt;p&gt;Lorsque l’un des éléments sélectionnés est un dossier, la scission s’applique récursivement à &lt;i&gt;tous&lt;/i&gt; ses enfants.&lt;/p&gt;&lt;p&gt;Le séparateur peut contenir ces séquences d’échappement&#xa0;:&lt;ul&gt;&lt;li&gt;&lt;b&gt;&lt;code&gt;\n&lt;/code&gt;&lt;/b&gt;&#xa0;: saut de ligne&lt;/li&gt;&lt;li&gt;&lt;b&gt;&lt;code&gt;\t&lt;/code&gt;&lt;/b&gt;&#xa0;: tabulation&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;Séparateur&#xa0;:&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Split &apos;%1&apos;</source>
        <translation>Scinder «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Split items</source>
        <translation>Scinder les éléments</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Scinder</translation>
    </message>
</context>
<context>
    <name>storylineView</name>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Show Plots</source>
        <translation>Afficher les intrigues</translation>
    </message>
    <message>
        <source>Show Characters</source>
        <translation>Afficher les personnages</translation>
    </message>
    <message>
        <source>Size of the text</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>What the story line shows</source>
        <translation>Ce que montre la trame</translation>
    </message>
</context>
<context>
    <name>tabSplitter</name>
    <message>
        <source>Open selected items in that view.</source>
        <translation>Ouvrir les éléments sélectionnés dans cette vue.</translation>
    </message>
    <message>
        <source>Split horizontally</source>
        <translation>Diviser horizontalement</translation>
    </message>
    <message>
        <source>Close split</source>
        <translation>Fermer la division</translation>
    </message>
    <message>
        <source>Split vertically</source>
        <translation>Diviser verticalement</translation>
    </message>
</context>
<context>
    <name>textEditView</name>
    <message>
        <source>Various</source>
        <translation>Valeurs diverses</translation>
    </message>
    <message>
        <source>&amp;Add to dictionary</source>
        <translation>Ajouter au &amp;dictionnaire</translation>
    </message>
    <message>
        <source>Spelling Suggestions</source>
        <translation>Suggestions orthographiques</translation>
    </message>
    <message>
        <source>&amp;Correction Suggestions</source>
        <translation>Su&amp;ggestions de correction</translation>
    </message>
    <message>
        <source>&amp;Correction Suggestion</source>
        <translation>Su&amp;ggestion de correction</translation>
    </message>
    <message>
        <source>&amp;Remove from custom dictionary</source>
        <translation>Retirer du &amp;dictionnaire personnel</translation>
    </message>
    <message>
        <source>&amp;New Character</source>
        <translation>Nouveau &amp;personnage</translation>
    </message>
    <message>
        <source>&amp;New Plot Item</source>
        <translation>Nouvelle &amp;intrigue</translation>
    </message>
    <message>
        <source>&amp;New World Item</source>
        <translation>Nouvel élément d’uni&amp;vers</translation>
    </message>
</context>
<context>
    <name>treeView</name>
    <message>
        <source>Expand {}</source>
        <translation>Déplier {}</translation>
    </message>
    <message>
        <source>Collapse {}</source>
        <translation>Replier {}</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Tout déplier</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Tout replier</translation>
    </message>
</context>
<context>
    <name>welcome</name>
    <message>
        <source>Idea</source>
        <translation>Idée</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Chapitre</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Research</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>TODO</source>
        <translation>À faire</translation>
    </message>
    <message>
        <source>First draft</source>
        <translation>Premier jet</translation>
    </message>
    <message>
        <source>Second draft</source>
        <translation>Deuxième jet</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Version finale</translation>
    </message>
    <message>
        <source>Pellucidan project (*.plq)</source>
        <translation>Projet Pellucidan (*.plq)</translation>
    </message>
    <message>
        <source>Start a new project</source>
        <translation>Commencer un nouveau projet</translation>
    </message>
    <message>
        <source>Choose a template on the left to see its parts and word goals, or open a demo project to look around.</source>
        <translation>Choisissez un modèle à gauche pour voir ses parties et ses objectifs de mots, ou ouvrez un projet de démonstration pour découvrir le programme.</translation>
    </message>
    <message>
        <source>Add level</source>
        <translation>Ajouter un niveau</translation>
    </message>
    <message>
        <source>Add word count</source>
        <translation>Ajouter un nombre de mots</translation>
    </message>
    <message>
        <source>Next time, automatically open last project</source>
        <translation>La prochaine fois, ouvrir automatiquement le dernier projet</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Restore from backup…</source>
        <translation>Restaurer depuis une sauvegarde…</translation>
    </message>
    <message>
        <source>Demo projects</source>
        <translation>Projets de démonstration</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>words each.</source>
        <translation>mots chacun.</translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Pellucidan project (*.plq);;All files (*)</source>
        <translation>Projet Pellucidan (*.plq);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>These files are not part of the project but stand where it must be saved:
%1

Move them aside (renamed with &quot;.old&quot;) and save?</source>
        <translation>Ces fichiers ne font pas partie du projet mais occupent l’emplacement où il doit être enregistré&#xa0;:
%1

Les mettre de côté (renommés avec l’extension «&#xa0;.old&#xa0;») et enregistrer&#x202f;?</translation>
    </message>
    <message>
        <source>Files in the way</source>
        <translation>Fichiers gênants</translation>
    </message>
    <message>
        <source>Save project as...</source>
        <translation>Enregistrer le projet sous...</translation>
    </message>
    <message>
        <source>Create New Project</source>
        <translation>Créer un nouveau projet</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Overwrite existing project %1 ?</source>
        <translation>Écraser le projet existant %1&#x202f;?</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Restaurer depuis une sauvegarde</translation>
    </message>
    <message>
        <source>Project backups (*.zip);;All files (*)</source>
        <translation>Sauvegardes de projet (*.zip);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save restored project as...</source>
        <translation>Enregistrer le projet restauré sous...</translation>
    </message>
    <message>
        <source>%1 already exists. Choose a new name for the restored project.</source>
        <translation>%1 existe déjà. Choisissez un nouveau nom pour le projet restauré.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Cannot create a folder in %1</source>
        <translation>Impossible de créer un dossier dans %1</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Le fichier %1 n’existe pas.</translation>
    </message>
    <message>
        <source>Templates and demo projects</source>
        <translation>Modèles et projets de démonstration</translation>
    </message>
</context>
<context>
    <name>worldModel</name>
    <message>
        <source>New item</source>
        <translation>Nouvel élément</translation>
    </message>
    <message>
        <source>Fantasy world building</source>
        <translation>Construction d’un univers de fantasy</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>Climate</source>
        <translation>Climat</translation>
    </message>
    <message>
        <source>Topography</source>
        <translation>Topographie</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Astronomie</translation>
    </message>
    <message>
        <source>Natural resources</source>
        <translation>Ressources naturelles</translation>
    </message>
    <message>
        <source>Wild life</source>
        <translation>Faune sauvage</translation>
    </message>
    <message>
        <source>Flora</source>
        <translation>Flore</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histoire</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Races</translation>
    </message>
    <message>
        <source>Diseases</source>
        <translation>Maladies</translation>
    </message>
    <message>
        <source>Cultural</source>
        <translation>Culture</translation>
    </message>
    <message>
        <source>Customs</source>
        <translation>Coutumes</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Éducation</translation>
    </message>
    <message>
        <source>Dresses</source>
        <translation>Vêtements</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Science</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Bodily language</source>
        <translation>Langage corporel</translation>
    </message>
    <message>
        <source>Ethics</source>
        <translation>Éthique</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>Religion</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>Gouvernement</translation>
    </message>
    <message>
        <source>Politics</source>
        <translation>Politique</translation>
    </message>
    <message>
        <source>Gender roles</source>
        <translation>Rôles de genre</translation>
    </message>
    <message>
        <source>Music and arts</source>
        <translation>Musique et arts</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Military</source>
        <translation>Armée</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technologie</translation>
    </message>
    <message>
        <source>Courtship</source>
        <translation>Relations amoureuses</translation>
    </message>
    <message>
        <source>Demography</source>
        <translation>Démographie</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>Transports</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Médecine</translation>
    </message>
    <message>
        <source>Magic system</source>
        <translation>Système de magie</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Magical objects</source>
        <translation>Objets magiques</translation>
    </message>
    <message>
        <source>Magical places</source>
        <translation>Lieux magiques</translation>
    </message>
    <message>
        <source>Magical races</source>
        <translation>Races magiques</translation>
    </message>
    <message>
        <source>Important places</source>
        <translation>Lieux importants</translation>
    </message>
    <message>
        <source>Important objects</source>
        <translation>Objets importants</translation>
    </message>
</context>
</TS>
