#pragma once

#include <QString>

#include <vector>

// One item an importer wants to create, before anything touches the outline. Importers build a
// whole tree of these first, so a failure half-way leaves the project exactly as it was.
struct ImportNode
{
    QString title;
    bool isText = false; // a text ("md"); a folder otherwise
    QString text;
    QString notes;
    std::vector<ImportNode> children;

    ImportNode() = default;
    explicit ImportNode(QString nodeTitle, bool asText = false)
        : title(std::move(nodeTitle)), isText(asText) {}
};

// Deeper outlines than this are refused: every item is a folder level on disk, and file systems
// limit a path's length long before a writer needs such depth.
inline constexpr int kMaxImportDepth = 64;
// Inputs larger than this are refused before they are read into memory.
inline constexpr qint64 kMaxImportFileSize = 32 * 1024 * 1024;
// A whole folder import may read this much at most.
inline constexpr qint64 kMaxImportTotalSize = 128 * 1024 * 1024;

namespace importnode {
// Levels of the deepest branch: 0 for no nodes, 1 for nodes without children.
int depth(const std::vector<ImportNode> &nodes);
int count(const std::vector<ImportNode> &nodes);
} // namespace importnode
