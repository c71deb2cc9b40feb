/*
 * Parses YAML into immutable trees and gives checked access to them. The parser's events go to a
 * Converter, which keeps a stack of open collections, seals each finished value into shared
 * constant data and hands it to the collection around it; a value with nothing around it becomes
 * the root. Sealing sums up size, depth and the presence of parameters from the children, so
 * children must be sealed before their parent. Readers then ask for typed values, look up keys or
 * substitute parameters, and a mismatch ends in Fail, which puts the file and line before the
 * message.
 */
#include "engine/content/Node.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

namespace engine {
namespace {

enum class Kind : std::uint8_t { Null, Scalar, List, Map };

// Limits far beyond any real file, which keep a broken one from exhausting the stack or the memory.
constexpr std::size_t kDeepestNesting = 100;
constexpr std::size_t kMostValues = 1'000'000;

// The number must take up the whole text: "12px", "" and, for an int, "3.5" give nothing, as does
// a value out of range. from_chars does not accept a leading plus, so it is removed first. It does
// accept "inf" and "nan", which the isfinite test refuses.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The nodes of a file share one copy of its name, which lasts as long as the program.
const std::string* FileName(const std::string& file) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> names;
    const std::scoped_lock lock(mutex);
    // Elements of a std::set never move, so the pointer stays valid as more names arrive. The lock
    // is there because files are parsed on several threads.
    return &*names.insert(file).first;
}

}  // namespace

// Content has tens of thousands of these in memory, so they are kept small.
struct Node::Data {
    // Brings the summaries below up to date with the children, and freezes the node.
    Node Seal() && {
        // A list of three scalars has a count of 4 and a depth of 1. An aliased value counts again
        // at each place it appears, although its data is shared.
        const auto include = [this](const Node& child) {
            // Saturates rather than wraps, so that a file that repeats an alias endlessly is still too large.
            valueCount = static_cast<std::uint32_t>(
                std::min<std::size_t>(std::size_t{valueCount} + child._data->valueCount, kMostValues + 1));
            depth = std::max<std::uint32_t>(depth, child._data->depth + 1);
            hasParameter = hasParameter || child._data->hasParameter;
        };
        // Collections have no text, so they start out false and take the flag from their children.
        hasParameter = text.starts_with('$');
        for (const Node& item : items) include(item);
        // Only the values are included, not the keys, so a key that starts with "$" does not count
        // as a parameter.
        for (const Entry& entry : entries) include(entry.value);

        Node node(std::make_shared<const Data>(std::move(*this)));
        // Checked once the node exists, so that the error can name its file and line.
        if (node._data->valueCount > kMostValues || node._data->depth > kDeepestNesting) node.Fail("this is too large");
        return node;
    }

    Kind kind = Kind::Null;
    bool hasParameter = false;
    int line = 0;
    // Points into the set kept by FileName, so it needs no owner.
    const std::string* file = nullptr;
    std::string text;
    // Filled only for a list, as `entries` is only for a map; both keep the order of the file.
    std::vector<Node> items;
    std::vector<Entry> entries;

    // This node and all values below it.
    std::uint32_t valueCount = 1;
    // Levels below this node: 0 for a scalar or an empty collection.
    std::uint32_t depth = 0;
};

// Builds nodes straight from the parser's events.
class Node::Converter : public YAML::EventHandler {
public:
    // The root starts as a null node, which is what an empty file yields, since the parser then
    // reports no value.
    explicit Converter(const std::string& file)
        : _file(FileName(file)), _root(Data{.kind = Kind::Null, .line = 1, .file = _file}.Seal()) {}

    const Node& Root() const { return _root; }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // The parser places a missing value at whatever follows it, which may be lines below its key.
        const bool hasKey = !_open.empty() && _open.back().key;
        const int line = hasKey ? _open.back().key->Line() : mark.line + 1;
        Add(Data{.kind = Kind::Null, .line = line, .file = _file}.Seal(), anchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Add(Data{.kind = Kind::Scalar, .line = mark.line + 1, .file = _file, .text = text}.Seal(), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is recorded only once its value is complete, so in "&a [*a]" the inner alias
        // finds nothing and is refused here.
        const auto found = _anchors.find(anchor);
        if (found == _anchors.end()) throw YAML::ParserException(mark, "a value cannot contain itself");
        Add(found->second, YAML::NullAnchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(Kind::List, mark, anchor);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(Kind::Map, mark, anchor);
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    struct Collection {
        Data data;
        YAML::anchor_t anchor;
        std::optional<Node> key;  // waiting for its value
    };

    void Open(Kind kind, const YAML::Mark& mark, YAML::anchor_t anchor) {
        // Stops the 101st open collection while the parser is still descending. The depth check in
        // Seal comes only when a collection closes, but also sees depth that aliases bring in.
        if (_open.size() >= kDeepestNesting) throw YAML::ParserException(mark, "this is nested too deeply");
        _open.push_back({Data{.kind = kind, .line = mark.line + 1, .file = _file}, anchor});
    }

    void Close() {
        // Taken off the stack before Add, which must find the enclosing collection on top.
        Collection closed = std::move(_open.back());
        _open.pop_back();
        Add(std::move(closed.data).Seal(), closed.anchor);
    }

    void Add(const Node& node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) _anchors.insert_or_assign(anchor, node);
        if (_open.empty()) {
            _root = node;
            return;
        }

        Collection& parent = _open.back();
        if (parent.data.kind == Kind::List) {
            parent.data.items.push_back(node);
            // Checked as the list grows, because Seal would count the items only at its end.
            if (parent.data.items.size() > kMostValues) node.Fail("this list is too long");
        } else if (parent.key) {
            // Within a map, nodes arrive as key, value, key, value. Clearing the key here makes
            // the next node count as a key again.
            parent.data.entries.push_back({*std::exchange(parent.key, std::nullopt), node});
        } else {
            // Text fails for a list, a map or nothing, so each key is a scalar.
            const std::string& name = node.Text();
            const auto& entries = parent.data.entries;
            if (std::ranges::find(entries, name, &Entry::Name) != entries.end())
                node.Fail(fmt::format("the key \"{}\" is given twice", name));
            parent.key = node;
        }
    }

    const std::string* _file;
    Node _root;
    // The innermost collection is last; empty while at the top level.
    std::vector<Collection> _open;
    std::map<YAML::anchor_t, Node> _anchors;
};

Node::Node() {
    // Default nodes share this one value, so they cost no allocation and the accessors need no
    // null check.
    static const auto nothing = std::make_shared<const Data>(Data{.kind = Kind::Null, .file = FileName("")});
    _data = nothing;
}

Node Node::Parse(const std::string& text, const std::string& file) {
    std::istringstream stream(text);
    Converter converter(file);
    try {
        // Only the first document of the stream is read. Errors from Fail are not YAML exceptions
        // and pass the handler below with their place intact.
        YAML::Parser(stream).HandleNextDocument(converter);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
    return converter.Root();
}

bool Node::IsNull() const {
    return _data->kind == Kind::Null;
}

bool Node::IsScalar() const {
    return _data->kind == Kind::Scalar;
}

bool Node::IsList() const {
    return _data->kind == Kind::List;
}

bool Node::IsMap() const {
    return _data->kind == Kind::Map;
}

const std::string& Node::Text() const {
    if (!IsScalar()) Expected("a text");
    return _data->text;
}

bool Node::AsBool() const {
    // Exactly these two spellings count. Lists, maps and nulls have an empty text and so fail here
    // too, as they do in the number readers.
    if (_data->text != "true" && _data->text != "false") Expected("true or false");
    return _data->text == "true";
}

int Node::AsInt() const {
    const std::optional<int> value = ParseNumber<int>(_data->text);
    if (!value) Expected("a whole number");
    return *value;
}

float Node::AsFloat() const {
    const std::optional<float> value = ParseNumber<float>(_data->text);
    if (!value) Expected("a number");
    return *value;
}

bool Node::IsNumber() const {
    return ParseNumber<float>(_data->text).has_value();
}

std::span<const Node> Node::Items() const {
    if (!IsList() && !IsNull()) Expected("a list");
    return _data->items;
}

std::span<const Node::Entry> Node::Entries() const {
    if (!IsMap() && !IsNull()) Expected("a map of names and values");
    return _data->entries;
}

// The pointer leads into the shared data and is valid as long as some Node still holds that tree.
const Node* Node::Find(std::string_view key) const {
    const std::span entries = Entries();
    const auto found = std::ranges::find(entries, key, &Entry::Name);
    return found == entries.end() ? nullptr : &found->value;
}

const Node& Node::Require(std::string_view key) const {
    const Node* value = Find(key);
    if (!value) Fail(fmt::format("expected the key \"{}\"", key));
    return *value;
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : Entries()) {
        if (std::ranges::find(keys, entry.Name()) == keys.end())
            entry.key.Expected(fmt::format("one of {}", fmt::join(keys, ", ")));
    }
}

Node Node::Substitute(std::span<const Entry> values) const {
    // Parts without parameters are shared with the original rather than copied.
    if (!_data->hasParameter) return *this;
    if (IsScalar()) {
        // The flag guarantees a leading "$", so "$size" looks up "size". A parameter is always a
        // whole scalar: "big $size" stays as it is.
        const auto found = std::ranges::find(values, std::string_view(_data->text).substr(1), &Entry::Name);
        // An unknown name is left as written. The value may be a whole list or map, and keeps the
        // file and line where it was given.
        return found == values.end() ? *this : found->value;
    }

    Data copy{.kind = _data->kind, .line = _data->line, .file = _data->file};
    for (const Node& item : _data->items) copy.items.push_back(item.Substitute(values));
    for (const Entry& entry : _data->entries) copy.entries.push_back({entry.key, entry.value.Substitute(values)});
    // Sealed anew, because the inserted values change the summaries and may push the tree over the
    // limits.
    return std::move(copy).Seal();
}

std::string Node::Dump() const {
    if (IsNull()) return "~";
    // The length keeps different trees apart: ["ab"] gives "[2'ab]" and ["a", "b"] gives
    // "[1'a1'b]", while the text "~" gives "1'~", unlike null. Keys are written in file order, so
    // maps ordered differently give different lines.
    if (IsScalar()) return fmt::format("{}'{}", _data->text.size(), _data->text);

    std::string text = IsList() ? "[" : "{";
    for (const Node& item : _data->items) text += item.Dump();
    for (const Entry& entry : _data->entries) text += entry.key.Dump() + entry.value.Dump();
    return text + (IsList() ? ']' : '}');
}

const std::string& Node::File() const {
    return *_data->file;
}

int Node::Line() const {
    return _data->line;
}

void Node::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}:{}: {}", File(), Line(), problem));
}

void Node::Expected(std::string_view what) const {
    const std::string found = IsScalar() ? '"' + _data->text + '"'
                              : IsList() ? "a list"
                              : IsMap()  ? "a map"
                                         : "nothing";
    Fail(fmt::format("expected {}, found {}", what, found));
}

}  // namespace engine
