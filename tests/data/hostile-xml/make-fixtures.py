#!/usr/bin/env python3
"""Rebuilds the hostile project fixtures of this folder: the small complete project of
tests/data/projects/complete packed as an archive, with one member replaced by hostile content.
Run from anywhere; the archives are written beside this script."""
import os
import struct
import zipfile

here = os.path.dirname(os.path.abspath(__file__))
complete = os.path.join(here, '..', 'projects', 'complete')


def members():
    found = {}
    for root, _, files in os.walk(complete):
        for name in files:
            path = os.path.join(root, name)
            found[os.path.relpath(path, complete).replace(os.sep, '/')] = open(path, 'rb').read()
    return found


def write_archive(name, entries):
    path = os.path.join(here, name)
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for entry in sorted(entries):
            info = zipfile.ZipInfo(entry, date_time=(2020, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, entries[entry])
    return path


def project(name, **replaced):
    entries = members()
    for member, content in replaced.items():
        entries[member.replace('__', '.')] = content.encode() if isinstance(content, str) else content
    return write_archive(name, entries)


laughs = ['<!ENTITY l0 "lol">']
for level in range(1, 8):
    laughs.append('<!ENTITY l%d "%s">' % (level, ('&l%d;' % (level - 1)) * 10))
project('entities-plots.plq', plots__xml='<?xml version="1.0"?>\n<!DOCTYPE root [\n%s\n]>\n'
        '<root><plot name="&l7;" ID="0" importance="0"/></root>\n' % '\n'.join(laughs))

project('external-entity-world.plq', world__opml='<?xml version="1.0"?>\n'
        '<!DOCTYPE opml [<!ENTITY secret SYSTEM "file:///etc/hostname">]>\n'
        '<opml version="1.0"><body><outline name="&secret;" ID="0"/></body></opml>\n')

depth = 200000
project('deep-world.plq', world__opml='<?xml version="1.0"?>\n<opml version="1.0"><body>'
        + '<outline name="x">' * depth + '</outline>' * depth + '</body></opml>\n')

project('deep-revisions.plq', revisions__xml='<?xml version="1.0"?>\n'
        + '<outlineItem ID="0">' * 5000 + '</outlineItem>' * 5000 + '\n')

project('revision-timestamps.plq', revisions__xml='''<?xml version="1.0" encoding="UTF-8"?>
<outlineItem title="Root" ID="0" type="folder">
  <outlineItem title="Opening" ID="2" type="md" text="Hello world">
    <revision timestamp="1e300" text="far future"/>
    <revision timestamp="-1e300" text="far past"/>
    <revision timestamp="-9.2e18" text="near the lowest whole number"/>
    <revision timestamp="nan" text="not a number"/>
    <revision timestamp="1797414703" text="kept"/>
  </outlineItem>
</outlineItem>
''')

settings = members()['settings.txt'].decode()
start = settings.index('"rules"')
end = settings.index('}', start) + 1
project('rule-interval.plq', settings__txt=settings[:start]
        + '"rules": {"600": 1e67, "3600": -5, "null": 604800}' + settings[end:])


def legacy(name, entry, content):
    write_archive(name, {'VERSION': b'0', entry: content.encode()})


legacy('legacy-huge-row.plq', 'status.xml', '<?xml version="1.0"?><model><header><vertical>'
       '<label row="0" text="0"/></vertical><horizontal><label row="0" text="0"/></horizontal>'
       '</header><data><row row="200000000"><col col="0">TODO</col></row></data></model>')
legacy('legacy-huge-column.plq', 'labels.xml', '<?xml version="1.0"?><model><header><vertical>'
       '<label row="0" text="0"/></vertical><horizontal><label row="0" text="0"/></horizontal>'
       '</header><data><row row="0"><col col="2147483647">Idea</col></row></data></model>')

# An entry that declares 2 GiB unpacked: both headers carry the forged size.
path = project('zip-declared-2gib.plq')
data = bytearray(open(path, 'rb').read())
forged = struct.pack('<I', 0x80000000)
name = b'plots.xml'
position = 0
while True:
    position = data.find(b'PK\x03\x04', position)
    if position < 0:
        break
    length = struct.unpack_from('<H', data, position + 26)[0]
    if bytes(data[position + 30:position + 30 + length]) == name:
        data[position + 22:position + 26] = forged
    position += 4
position = 0
while True:
    position = data.find(b'PK\x01\x02', position)
    if position < 0:
        break
    length = struct.unpack_from('<H', data, position + 28)[0]
    if bytes(data[position + 46:position + 46 + length]) == name:
        data[position + 24:position + 28] = forged
    position += 4
open(path, 'wb').write(bytes(data))
