/*
 * Both edits cut the text into pieces, each a whole colour tag or one character, and build the
 * result piece by piece. The pieces are views into the text passed in, so they must not outlive
 * it.
 */
#include "framework/ui/RichText.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace {

bool IsTag(std::string_view piece) {
    return piece.starts_with("<color=") || piece.starts_with("</color>");
}

// Whole tags and single characters.
std::vector<std::string_view> Pieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        // A UTF-8 character is as many bytes long as its first byte has leading ones.
        std::size_t length = std::max(std::countl_one(static_cast<unsigned char>(text[0])), 1);
        // A tag without its ">" is split into single characters.
        if (IsTag(text) && text.find('>') != std::string_view::npos) length = text.find('>') + 1;
        pieces.push_back(text.substr(0, length));
        text.remove_prefix(pieces.back().size());
    }
    return pieces;
}

std::string_view Capital(std::string_view piece) {
    // The two lists are matched by position, so a letter added to one needs its partner at the
    // same place in the other.
    static const auto small =
        Pieces("abcdefghijklmnopqrstuvwxyzàáâãäçèéêëìíîïñòóôõöùúûüÿæœабвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    static const auto large =
        Pieces("ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜŸÆŒАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    if (piece == "ß") return "SS";
    const auto found = std::ranges::find(small, piece);
    return found != small.end() ? large[found - small.begin()] : piece;
}

}  // namespace

std::string ToUpperCase(std::string_view text) {
    std::string upper;
    for (const std::string_view piece : Pieces(text)) upper += Capital(piece);
    return upper;
}

std::string TypedPart(std::string_view text, float share) {
    const std::vector<std::string_view> pieces = Pieces(text);
    const auto letterCount = std::ssize(pieces) - std::ranges::count_if(pieces, IsTag);
    // Rounds down: a quarter of 10 letters shows 2.
    int lettersLeft = static_cast<int>(share * static_cast<float>(letterCount));
    std::string typed;
    for (const std::string_view piece : pieces) {
        // The short circuit keeps tags from using up letters. Tags beyond the typed part are kept
        // as well, so an opened colour still gets its closing tag.
        if (IsTag(piece) || lettersLeft-- > 0) typed += piece;
    }
    return typed;
}
