/*
 * Holds the two less trivial helpers of the shared game state: clearing a saved face and splitting
 * text.
 */
#include "DataManager.h"

#include <algorithm>

namespace bonbon {

void DataManager::onClearSaveFaceBRELKAMO(int slot) {
    // The slot is emptied but not erased, so the other indexes stay valid.
    if (slot >= 0 && slot < std::ssize(saveFace)) saveFace[slot] = nullptr;
}

std::vector<std::string> DataManager::getStringVector(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // An empty separator gives the whole text as one piece.
        const std::string_view piece = separator.empty() ? text : text.substr(0, text.find(separator));
        if (!piece.empty()) pieces.emplace_back(piece);
        // The last piece has no separator after it, so the cut is limited to what is left.
        text.remove_prefix(std::min(text.size(), piece.size() + separator.size()));
    }
    return pieces;
}

}  // namespace bonbon
