#pragma once

#include <ranges>

#include <fmt/core.h>

#include "data/tables/TableMembers.h"
#include "engine/content/Node.h"
#include "engine/core/Enum.h"

// A row of a table that remembers where it was written, so that a complaint can point at it.
template <class Record>
class Row : public Record {
public:
    // Reads every column but `nested`, which is left to the caller. `name` is how errors refer to the row.
    Row(const engine::Node& node, std::string name, std::string_view nested = {})
        : _node(node), _name(std::move(name)) {
        try {
            for (const engine::Node::Entry& cell : node.Entries()) {
                if (cell.Name() != nested) ReadCell(cell);
            }
        } catch (const engine::ContentError& error) {
            throw engine::ContentError(fmt::format("{} (in {})", error.what(), _name));
        }
    }

    void Require(bool holds, std::string_view rule) const {
        if (!holds) _node.Fail(fmt::format("{} (in {})", rule, _name));
    }

    const engine::Node& Source() const { return _node; }

private:
    void ReadCell(const engine::Node::Entry& cell) {
        bool isKnown = false;
        Vexa::Data::ForEachMember(static_cast<Record&>(*this), [&](std::string_view column, auto& value) {
            if (column != cell.Name()) return;
            Read(value, cell.value);
            isKnown = true;
        });
        if (!isKnown) cell.key.Fail("there is no column " + cell.Name());
    }

    static void Read(bool& value, const engine::Node& node) { value = node.AsBool(); }
    static void Read(std::string& value, const engine::Node& node) { value = node.Text(); }
    static void Read(int& value, const engine::Node& node) { value = NotNegative(node).AsInt(); }
    static void Read(float& value, const engine::Node& node) { value = NotNegative(node).AsFloat(); }

    template <class Enum>
    static void Read(Enum& value, const engine::Node& node) {
        const std::optional<Enum> named = engine::EnumFromName<Enum>(node.Text());
        if (!named) node.Fail("this column has no value " + node.Text());
        value = *named;
    }

    static const engine::Node& NotNegative(const engine::Node& node) {
        if (node.AsFloat() < 0.0f) node.Expected("a number that is not negative");
        return node;
    }

    engine::Node _node;
    std::string _name;
};

// A file of content/tables: a list of rows, each with an id of its own.
template <class Record>
class Sheet {
public:
    Sheet(const engine::Node& file, std::string noun, const char* idColumn = "ID", std::string_view nested = {})
        : _file(file), _noun(std::move(noun)) {
        for (const engine::Node& node : file.Items()) {
            const int id = node.Require(idColumn).AsInt();
            const Row<Record> row(node, fmt::format("{} {}", _noun, id), nested);
            row.Require(!_rows.Contains(id), "an earlier row has this id");
            _rows.Add(id, row);
        }
    }

    // Null when no row has the id.
    const Row<Record>* Find(int id) const { return _rows.Find(id); }

    // For a row that the game's code takes for granted.
    const Row<Record>& Needed(int id) const {
        Require(Find(id), fmt::format("the game needs {} {}", _noun, id));
        return *Find(id);
    }

    void Require(bool holds, std::string_view rule) const {
        if (!holds) _file.Fail(rule);
    }

    auto Rows() const { return std::views::values(_rows); }

    std::vector<Record> Records() const {
        const auto rows = Rows();
        return {rows.begin(), rows.end()};
    }

private:
    engine::Node _file;
    std::string _noun;
    Vexa::Data::Dictionary<int, Row<Record>> _rows;
};
