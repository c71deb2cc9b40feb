#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A mistake in a content file. Its text starts with "file:line: ".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An immutable piece of a YAML file that knows where it was written. Copies are cheap.
// Asking for something that it is not throws a ContentError that says what was expected.
class Node {
public:
    struct Entry;

    Node();
    static Node Parse(const std::string& text, const std::string& file);

    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;

    const std::string& Text() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    bool IsNumber() const;

    // Nothing at all counts as an empty list or map.
    std::span<const Node> Items() const;
    std::span<const Entry> Entries() const;
    // Null when the map has no such key.
    const Node* Find(std::string_view key) const;
    const Node& Require(std::string_view key) const;
    // Fails for the first key that is not one of these.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    // The same tree with each scalar "$name" replaced by the value of that name in `values`.
    Node Substitute(std::span<const Entry> values) const;
    // One line that is the same for equal trees.
    std::string Dump() const;

    const std::string& File() const;
    int Line() const;
    [[noreturn]] void Fail(std::string_view problem) const;
    // Fails with "expected ..., found ...".
    [[noreturn]] void Expected(std::string_view what) const;

private:
    struct Data;
    class Converter;

    explicit Node(std::shared_ptr<const Data> data) : _data(std::move(data)) {}

    std::shared_ptr<const Data> _data;
};

struct Node::Entry {
    Node key;
    Node value;

    const std::string& Name() const { return key.Text(); }
};

}  // namespace engine
