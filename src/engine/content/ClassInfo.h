#pragma once

#include <memory>
#include <typeinfo>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class FieldTable;

template <class T>
class Fields;

// A thing together with the table of its fields.
struct Described {
    const FieldTable* table = nullptr;
    void* address = nullptr;
};

namespace detail {

// Runs `describe` into a table that lives as long as the program.
const FieldTable& BuildFieldTable(void (*describe)(FieldTable&));

// `Declarer` is T, or the nearest base of T that has a Describe.
template <class T, class Declarer>
Described DescribeAs(T& thing, void (*)(Fields<Declarer>&)) {
    static const FieldTable& table = BuildFieldTable([](FieldTable& empty) {
        Fields<Declarer> fields(empty);
        T::Describe(fields);
    });
    return {&table, static_cast<Declarer*>(&thing)};
}

}  // namespace detail

// What a class's Describe is handed. Fields.h, which the source file includes, has the details.
template <class T>
class Fields {
public:
    explicit Fields(FieldTable& table) : _table(table) {}

    // A member that content can set and that copies take over.
    template <class Value, class Class>
    Fields& Add(const char* name, Value Class::*member);
    // The fields and methods of a base class.
    template <class Base>
    Fields& Inherit();
    // A method that content can bind to an event. It takes nothing, or one bool, int, float, string or Ref<Object>.
    template <class Result, class Class, class... Parameter>
    Fields& Method(const char* name, Result (Class::*method)(Parameter...));

private:
    FieldTable& _table;
};

template <class T>
Described Describe(T& thing) {
    return detail::DescribeAs(thing, &T::Describe);
}

// How to make a component or an asset of one class, and reach its fields.
struct ClassInfo {
    const std::type_info& type;
    bool isComponent;
    std::unique_ptr<Tracked> (*create)();
    Described (*describe)(Tracked&);

    template <class T>
    static const ClassInfo& Of() {
        static const ClassInfo info{typeid(T), std::is_convertible_v<T*, Component*>,
                                    [] { return std::unique_ptr<Tracked>(new T()); },
                                    [](Tracked& thing) { return Describe(static_cast<T&>(thing)); }};
        return info;
    }
};

}  // namespace engine
