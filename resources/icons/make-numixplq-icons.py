#!/usr/bin/env python3
"""Writes the program's own simple icons of the NumixPlq theme (names no installed theme has).

Run once after changing a drawing: python3 resources/icons/make-numixplq-icons.py
Every icon is a flat drawing on a 24x24 grid, scaled by the SVG engine.

Two themes come out of the same drawings: NumixPlq, whose line icons are dark grey for light
windows and which inherits breeze, and NumixPlqDark, whose line icons are light grey for dark
windows and which inherits breeze-dark. The program switches between them with the appearance.
The fallback folders hold the common arrows and buttons for desktops that have no icon theme
with them; they are used only when no theme has the name.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "NumixPlq", "256x256")

# Line icons are drawn in INK, replaced per theme.
INK = "@ink@"
INKS = {"NumixPlq": "#4d4d4d", "NumixPlqDark": "#dcdcdc"}
PARENTS = {"NumixPlq": "breeze,Adwaita,hicolor", "NumixPlqDark": "breeze-dark,breeze,Adwaita,hicolor"}


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">'
            + body + "</svg>\n")


def folder(color, glyph=""):
    return svg(f'<path d="M2 5h7l2 2h11v13H2z" fill="{color}"/>'
               f'<path d="M2 9h20v11H2z" fill="{color}" opacity="0.75"/>' + glyph)


def tile(color, glyph):
    return svg(f'<rect x="2" y="2" width="20" height="20" rx="4" fill="{color}"/>' + glyph)


def badge(color, glyph):
    return svg(f'<circle cx="12" cy="12" r="10" fill="{color}"/>' + glyph)


def letter(text, size=11, color="#fff", y=16):
    return (f'<text x="12" y="{y}" font-family="DejaVu Sans, sans-serif" font-size="{size}" '
            f'font-weight="bold" text-anchor="middle" fill="{color}">{text}</text>')


def star(color, filled=True):
    points = "12,2.5 14.9,8.6 21.5,9.3 16.6,13.8 18,20.3 12,17 6,20.3 7.4,13.8 2.5,9.3 9.1,8.6"
    if filled:
        return f'<polygon points="{points}" fill="{color}"/>'
    return f'<polygon points="{points}" fill="none" stroke="{color}" stroke-width="1.6"/>'


CHECK = '<path d="M6.5 12.5l3.5 3.5 7.5-8" fill="none" stroke="#fff" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>'
CROSS = '<path d="M8 8l8 8M16 8l-8 8" stroke="#fff" stroke-width="2.4" stroke-linecap="round"/>'

icons = {}

# Coloured folders.
for name, color in {
    "blue-folder": "#3d8fd1", "brown-folder": "#8a5a34", "custom-folder": "#7a7fa8",
    "default-folder": "#d9a43a", "green-folder": "#4caf50", "grey-folder": "#8c8c8c",
    "orange-folder": "#f08c2e", "pink-folder": "#e87fb0", "purple-folder": "#8e5bb5",
    "red-folder": "#d64541", "yellow-folder": "#e8c93a",
}.items():
    icons[("places", name)] = folder(color)
icons[("places", "folder-home")] = folder("#5a9bd5", '<path d="M12 10l-5 4.5h1.5V19h7v-4.5H17z" fill="#fff"/>')
icons[("places", "folder-projects")] = folder("#5a9bd5", '<path d="M8 12h8v6H8z" fill="none" stroke="#fff" stroke-width="1.5"/><path d="M10 12v-1.5h4V12" fill="none" stroke="#fff" stroke-width="1.5"/>')
icons[("places", "folder-saved-search-alt")] = folder("#5a9bd5", '<circle cx="11" cy="14" r="3" fill="none" stroke="#fff" stroke-width="1.6"/><path d="M13.2 16.2l3 3" stroke="#fff" stroke-width="1.8" stroke-linecap="round"/>')
icons[("places", "folder-saved-search")] = folder("#5a9bd5", '<circle cx="12" cy="14" r="3" fill="none" stroke="#fff" stroke-width="1.6"/><path d="M14.2 16.2l3 3" stroke="#fff" stroke-width="1.8" stroke-linecap="round"/>')
icons[("places", "folder-tag")] = folder("#5a9bd5", '<path d="M8 11h5l4 4-4 4H8z" fill="#fff"/><circle cx="10" cy="13" r="1" fill="#5a9bd5"/>')
icons[("places", "folder_color_picker")] = folder("#d9a43a", '<circle cx="9" cy="15" r="2.2" fill="#e53935"/><circle cx="13" cy="15" r="2.2" fill="#43a047"/><circle cx="17" cy="15" r="2.2" fill="#1e88e5"/>')

# Calendars.
def calendar(text):
    return svg('<rect x="3" y="4" width="18" height="17" rx="2" fill="#fafafa" stroke="#8c8c8c"/>'
               '<rect x="3" y="4" width="18" height="5" rx="2" fill="#d64541"/>'
               '<path d="M7 2.5v3M17 2.5v3" stroke="#4d4d4d" stroke-width="1.6" stroke-linecap="round"/>'
               + letter(text, 9, "#4d4d4d", 18.5))
for day in range(1, 11):
    icons[("apps", "calendar-%02d" % day)] = calendar("%02d" % day)
icons[("apps", "stock_calendar")] = calendar("31")

# Application tiles.
for name, (color, text) in {
    "application-community": ("#3d8fd1", "&#8734;"), "application-text-template": ("#6d7a8a", "T"),
    "applications-boardgames": ("#8a5a34", "&#9823;"), "applications-chat": ("#26a69a", "&#8230;"),
    "applications-debugging": ("#d64541", "&#10033;"), "applications-geography": ("#4caf50", "&#9673;"),
    "applications-libraries": ("#8e5bb5", "&#8801;"), "applications-physics": ("#1e88e5", "&#8491;"),
    "applications-publishing": ("#f08c2e", "&#182;"), "applications-puzzles": ("#e8c93a", "?"),
    "applications-roleplaying": ("#7a4fa0", "&#9876;"), "applications-sports": ("#43a047", "&#9917;"),
    "applications-versioncontrol": ("#546e7a", "&#8916;"), "package_multimedia": ("#e87fb0", "&#9835;"),
    "gnome-settings": ("#6d7a8a", "&#9881;"), "stock_view-details": ("#546e7a", "i"),
}.items():
    icons[("apps", name)] = tile(color, letter(text, 12))
# The editor tab: a pencil on a tile, drawn to match the other tabs at any size.
icons[("actions", "gtk-edit")] = tile("#2e8b7a", '<path d="M7.2 15.3l8.4-8.4 2.5 2.5-8.4 8.4-3.3.8z" fill="#fff"/>'
                                      '<path d="M14.6 7.9l2.5 2.5" stroke="#2e8b7a" stroke-width="0.9"/>'
                                      '<path d="M6 19.2h12" stroke="#fff" stroke-width="1.3" stroke-linecap="round" opacity="0.8"/>')

# Emblems: coloured badges.
for name, (color, glyph) in {
    "emblem-art": ("#e87fb0", letter("&#10048;", 12)), "emblem-camera": ("#546e7a", '<rect x="6" y="9" width="12" height="8" rx="1.5" fill="#fff"/><circle cx="12" cy="13" r="2.3" fill="#546e7a"/><path d="M10 9l1-1.5h2L14 9" fill="#fff"/>'),
    "emblem-danger": ("#d64541", letter("!", 14)), "emblem-development": ("#6d7a8a", letter("&lt;/&gt;", 8)),
    "emblem-dropbox-app": ("#1e88e5", '<path d="M7 9l5-3 5 3-5 3zM7 15l5-3 5 3-5 3z" fill="#fff"/>'),
    "emblem-dropbox-selsync": ("#8c8c8c", '<path d="M7 12h10" stroke="#fff" stroke-width="2.4" stroke-linecap="round"/>'),
    "emblem-dropbox-syncing": ("#1e88e5", '<path d="M7.5 12a4.5 4.5 0 0 1 8-2.8M16.5 12a4.5 4.5 0 0 1-8 2.8" fill="none" stroke="#fff" stroke-width="2"/><path d="M15.5 6.5v3h-3M8.5 17.5v-3h3" fill="none" stroke="#fff" stroke-width="1.6"/>'),
    "emblem-dropbox-uptodate": ("#43a047", CHECK), "emblem-favorites": ("#e8c93a", '<g transform="translate(4.8 4.8) scale(0.6)">' + star("#fff") + "</g>"),
    "emblem-insync-des-error": ("#f08c2e", CROSS), "emblem-insync-error": ("#d64541", CROSS),
    "emblem-marketing": ("#f08c2e", '<path d="M6 10.5h3l6-3.5v10l-6-3.5H6z" fill="#fff"/>'),
    "emblem-money": ("#43a047", letter("$", 13)), "emblem-music": ("#8e5bb5", letter("&#9835;", 13)),
    "emblem-noread": ("#d64541", '<circle cx="12" cy="12" r="5" fill="none" stroke="#fff" stroke-width="2"/><path d="M8.5 15.5l7-7" stroke="#fff" stroke-width="2"/>'),
    "emblem-people": ("#3d8fd1", '<circle cx="9.5" cy="9.5" r="2.3" fill="#fff"/><circle cx="15" cy="10" r="2" fill="#fff"/><path d="M5.5 17a4 4 0 0 1 8 0zM12.5 17a3.3 3.3 0 0 1 6 0z" fill="#fff"/>'),
    "emblem-personal": ("#3d8fd1", '<circle cx="12" cy="9.5" r="2.8" fill="#fff"/><path d="M7 17.5a5 5 0 0 1 10 0z" fill="#fff"/>'),
    "emblem-plan": ("#26a69a", '<path d="M7 8h10M7 12h10M7 16h6" stroke="#fff" stroke-width="1.8" stroke-linecap="round"/>'),
    "emblem-presentation": ("#f08c2e", '<rect x="6.5" y="7" width="11" height="7.5" fill="#fff"/><path d="M12 14.5v3M9.5 18h5" stroke="#fff" stroke-width="1.5"/>'),
    "emblem-sales": ("#43a047", '<path d="M6 16l4-4 3 3 5-6" fill="none" stroke="#fff" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>'),
    "emblem-sound": ("#8e5bb5", '<path d="M6.5 10h2.5l3.5-3v10l-3.5-3H6.5z" fill="#fff"/><path d="M14.5 9.5a3.5 3.5 0 0 1 0 5" fill="none" stroke="#fff" stroke-width="1.6"/>'),
    "emblem-videos": ("#546e7a", '<path d="M9.5 7.5v9l7-4.5z" fill="#fff"/>'),
    "info": ("#3d8fd1", letter("i", 14)), "stock_people": ("#3d8fd1", '<circle cx="9.5" cy="9.5" r="2.3" fill="#fff"/><circle cx="15" cy="10" r="2" fill="#fff"/><path d="M5.5 17a4 4 0 0 1 8 0zM12.5 17a3.3 3.3 0 0 1 6 0z" fill="#fff"/>'),
    "stock_yes": ("#43a047", CHECK), "stock_no": ("#d64541", CROSS), "dialog-no": ("#d64541", CROSS),
    "stock_home": ("#5a9bd5", '<path d="M12 6l-6.5 6h2V18h9v-6h2z" fill="#fff"/>'),
    "gohome": ("#5a9bd5", '<path d="M12 6l-6.5 6h2V18h9v-6h2z" fill="#fff"/>'),
    "stock_mic": ("#6d7a8a", '<rect x="10" y="5.5" width="4" height="8" rx="2" fill="#fff"/><path d="M8 11.5a4 4 0 0 0 8 0M12 15.5v3" fill="none" stroke="#fff" stroke-width="1.5"/>'),
    "stock_notes": ("#e8c93a", '<path d="M7.5 8h9M7.5 11.5h9M7.5 15h6" stroke="#fff" stroke-width="1.8" stroke-linecap="round"/>'),
    "stock_refresh": ("#26a69a", '<path d="M16.5 12a4.5 4.5 0 1 1-1.6-3.4" fill="none" stroke="#fff" stroke-width="2"/><path d="M16.8 5.5v3.8H13" fill="none" stroke="#fff" stroke-width="1.8"/>'),
    "stock_shuffle": ("#8e5bb5", '<path d="M6 9h3l6 6h3M6 15h3l6-6h3" fill="none" stroke="#fff" stroke-width="1.8"/><path d="M16 7l2 2-2 2M16 13l2 2-2 2" fill="none" stroke="#fff" stroke-width="1.5"/>'),
    "stock_task": ("#26a69a", '<rect x="7" y="7" width="10" height="10" rx="1" fill="none" stroke="#fff" stroke-width="1.6"/><path d="M9 12l2 2 4-4" fill="none" stroke="#fff" stroke-width="1.8"/>'),
    "stock_timezone": ("#1e88e5", '<circle cx="12" cy="12" r="5.5" fill="none" stroke="#fff" stroke-width="1.6"/><path d="M12 8.5V12l2.5 1.5" fill="none" stroke="#fff" stroke-width="1.6"/>'),
    "stock_trash_empty": ("#8c8c8c", '<path d="M8 9h8l-.8 9H8.8z" fill="#fff"/><path d="M7 7.5h10M10.5 6h3" stroke="#fff" stroke-width="1.5"/>'),
    "stock_trash_full": ("#6d7a8a", '<path d="M8 9h8l-.8 9H8.8z" fill="#fff"/><path d="M7 7.5h10M10.5 6h3" stroke="#fff" stroke-width="1.5"/><path d="M10 11v5M12 11v5M14 11v5" stroke="#6d7a8a" stroke-width="1"/>'),
    "media-playback-record": ("#4d4d4d", '<circle cx="12" cy="12" r="4.5" fill="#e53935"/>'),
    "media-playback-start-rtl": ("#4d4d4d", '<path d="M15 7.5v9L8 12z" fill="#fff"/>'),
    "notification-new-symbolic": ("#f08c2e", '<path d="M8 15.5h8l-1.2-1.6V11a2.8 2.8 0 0 0-5.6 0v2.9z" fill="#fff"/><circle cx="12" cy="17" r="1.1" fill="#fff"/>'),
}.items():
    icons[("emblems", name)] = badge(color, glyph)

# Stars of feeds.
icons[("status", "feed-starred")] = svg(star("#e8c93a"))
icons[("status", "feed-non-starred")] = svg(star("#8c8c8c", False))
icons[("status", "feed-marked-symbolic")] = svg('<path d="M7 3h10v18l-5-4-5 4z" fill="' + INK + '"/>')
icons[("status", "feed-unmarked-symbolic")] = svg('<path d="M7 3h10v18l-5-4-5 4z" fill="none" stroke="' + INK + '" stroke-width="1.6"/>')

# Scores: five levels as rising bars.
for name, level, color in [("stock_score-lowest", 1, "#d64541"), ("stock_score-lower", 2, "#f08c2e"),
                           ("stock_score-low", 2, "#e8c93a"), ("stock_score-normal", 3, "#8c8c8c"),
                           ("stock_score-high", 4, "#7cb342"), ("stock_score-higher", 4, "#43a047"),
                           ("stock_score-highest", 5, "#2e7d32")]:
    bars = "".join(f'<rect x="{2.5 + 4 * i}" y="{20 - 3.4 * (i + 1)}" width="3" height="{3.4 * (i + 1)}" '
                   f'fill="{color if i < level else "#d0d0d0"}"/>' for i in range(5))
    icons[("status", name)] = svg(bars)

# Actions and views.
LINE = f'fill="none" stroke="{INK}" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"'
icons[("actions", "go-right")] = svg(f'<path d="M5 12h13M13 7l5 5-5 5" {LINE}/>')
icons[("actions", "view-text")] = svg(f'<rect x="4" y="3" width="16" height="18" rx="1.5" {LINE}/><path d="M7.5 8h9M7.5 11.5h9M7.5 15h6" {LINE}/>')
icons[("actions", "view-card")] = svg(f'<rect x="3" y="5" width="18" height="14" rx="1.5" {LINE}/><path d="M6 9h12M6 12.5h8" {LINE}/>')
icons[("actions", "view-cards")] = svg(f'<rect x="3" y="4" width="7.5" height="7" rx="1" {LINE}/><rect x="13.5" y="4" width="7.5" height="7" rx="1" {LINE}/><rect x="3" y="13.5" width="7.5" height="7" rx="1" {LINE}/><rect x="13.5" y="13.5" width="7.5" height="7" rx="1" {LINE}/>')
icons[("actions", "view-outline")] = svg(f'<path d="M4 6h2M9 6h11M7 12h2M12 12h8M7 18h2M12 18h8" {LINE}/>')
icons[("actions", "view-list-tree")] = svg(f'<path d="M4 5h5M7 10h5M7 15h5M10 20h5M5.5 5v10.5M5.5 10H7M5.5 15H7M8.5 15v5H10" {LINE}/><path d="M15 10h5M15 15h5" {LINE}/>')
icons[("actions", "view-list")] = svg(f'<path d="M4 6h16M4 12h16M4 18h16" {LINE}/>')
icons[("actions", "view-list-details")] = svg(f'<path d="M4 6h3M10 6h10M4 12h3M10 12h10M4 18h3M10 18h10" {LINE}/>')
icons[("actions", "split-vertical")] = svg(f'<rect x="3" y="4" width="18" height="16" rx="1.5" {LINE}/><path d="M12 4v16" {LINE}/>')
icons[("actions", "split-horizontal")] = svg(f'<rect x="3" y="4" width="18" height="16" rx="1.5" {LINE}/><path d="M3 12h18" {LINE}/>')
icons[("actions", "split-close")] = svg(f'<rect x="3" y="4" width="18" height="16" rx="1.5" {LINE}/><path d="M9.5 9.5l5 5M14.5 9.5l-5 5" {LINE}/>')
icons[("actions", "set-target")] = svg(f'<circle cx="12" cy="12" r="8" {LINE}/><circle cx="12" cy="12" r="4.5" {LINE}/><circle cx="12" cy="12" r="1.5" fill="{INK}"/>')
icons[("actions", "history-view")] = svg(f'<path d="M4.5 12a7.5 7.5 0 1 0 2.2-5.3" {LINE}/><path d="M4 4.5v3.5h3.5M12 8v4.5l3 2" {LINE}/>')
icons[("actions", "format-text-none")] = svg(f'<path d="M7 18l5-12 5 12M9 14h6" {LINE}/><path d="M4 20L20 4" stroke="#d64541" stroke-width="1.8" stroke-linecap="round"/>')

# Fallbacks: arrows and buttons every desktop theme has under these names, for those that have none.
fallbacks = {
    "go-up": f'<path d="M12 19V5M7 10l5-5 5 5" {LINE}/>',
    "go-down": f'<path d="M12 5v14M7 14l5 5 5-5" {LINE}/>',
    "go-previous": f'<path d="M19 12H5M10 7l-5 5 5 5" {LINE}/>',
    "go-next": f'<path d="M5 12h14M14 7l5 5-5 5" {LINE}/>',
    "go-top": f'<path d="M5 4h14M12 20V9M7 13l5-5 5 5" {LINE}/>',
    "go-bottom": f'<path d="M5 20h14M12 4v11M7 11l5 5 5-5" {LINE}/>',
    "arrow-up": f'<path d="M6 15l6-6 6 6" {LINE}/>',
    "arrow-down": f'<path d="M6 9l6 6 6-6" {LINE}/>',
    "arrow-left": f'<path d="M15 6l-6 6 6 6" {LINE}/>',
    "arrow-right": f'<path d="M9 6l6 6-6 6" {LINE}/>',
    "view-fullscreen": f'<path d="M4 9V4h5M15 4h5v5M20 15v5h-5M9 20H4v-5" {LINE}/>',
    "view-restore": f'<path d="M9 4v5H4M15 4v5h5M15 20v-5h5M9 20v-5H4" {LINE}/>',
    "list-add": f'<path d="M12 5v14M5 12h14" {LINE}/>',
    "list-remove": f'<path d="M5 12h14" {LINE}/>',
    "window-close": f'<path d="M6 6l12 12M18 6L6 18" {LINE}/>',
    "edit-clear": f'<path d="M9 6h11v12H9l-6-6z" {LINE}/><path d="M12 9.5l5 5M17 9.5l-5 5" {LINE}/>',
    "document-new": f'<path d="M6 3h8l4 4v14H6z" {LINE}/><path d="M14 3v4h4M12 11v6M9 14h6" {LINE}/>',
}

for theme, ink in INKS.items():
    root = os.path.join(HERE, theme, "256x256")
    for (kind, name), text in icons.items():
        folder_path = os.path.join(root, kind)
        os.makedirs(folder_path, exist_ok=True)
        with open(os.path.join(folder_path, name + ".svg"), "w", encoding="ascii") as f:
            f.write(text.replace(INK, ink))

    with open(os.path.join(HERE, theme, "index.theme"), "w", encoding="ascii") as f:
        kinds = sorted({kind for kind, _ in icons})
        shade = "dark" if theme.endswith("Dark") else "light"
        f.write(f"[Icon Theme]\nName={theme}\nComment=Pellucidan's icons for {shade} windows, over the desktop's free themes\n"
                f"Inherits={PARENTS[theme]}\n")
        f.write("Directories=" + ",".join(f"256x256/{k}" for k in kinds) + "\n")
        for kind in kinds:
            f.write(f"\n[256x256/{kind}]\nSize=256\nMinSize=8\nMaxSize=512\nType=Scalable\n"
                    f"Context={kind.capitalize()}\n")

    folder_path = os.path.join(HERE, "fallback", "dark" if theme.endswith("Dark") else "light")
    os.makedirs(folder_path, exist_ok=True)
    for name, body in fallbacks.items():
        with open(os.path.join(folder_path, name + ".svg"), "w", encoding="ascii") as f:
            f.write(svg(body).replace(INK, ink))
print(len(icons), "icons and", len(fallbacks), "fallbacks written for", len(INKS), "themes")
