/*
 * Measures an import node tree without recursion, using explicit stacks of child lists, so the
 * depth of the tree never grows the call stack.
 */
#include "core/import/importnode.h"

#include <utility>

namespace importnode {

// Iterative, so that a tree built by mistake far too deep is still measured safely.
int depth(const std::vector<ImportNode> &nodes)
{
    int deepest = 0;
    std::vector<std::pair<const std::vector<ImportNode> *, int>> pending{{&nodes, 1}};
    while (!pending.empty()) {
        const auto [list, level] = pending.back();
        pending.pop_back();
        for (const ImportNode &node : *list) {
            // A level is recorded only for a list that holds nodes, so empty children add nothing:
            // one node with one child gives 2.
            deepest = std::max(deepest, level);
            if (!node.children.empty())
                pending.emplace_back(&node.children, level + 1);
        }
    }
    return deepest;
}

int count(const std::vector<ImportNode> &nodes)
{
    int total = 0;
    std::vector<const std::vector<ImportNode> *> pending{&nodes};
    while (!pending.empty()) {
        const auto *list = pending.back();
        pending.pop_back();
        // Each list adds its own size, so every node is counted exactly once.
        total += int(list->size());
        for (const ImportNode &node : *list)
            pending.push_back(&node.children);
    }
    return total;
}

} // namespace importnode
