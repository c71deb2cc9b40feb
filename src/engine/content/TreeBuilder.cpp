/*
 * Builds trees of objects from scene and template documents in two passes. The first walks the
 * nodes, creates the objects and components and sets the objects' own properties, but only records
 * the values meant for components. Finish then hands layers down, reads the recorded values in
 * order and validates, so the whole tree exists before any component field is read. The builder
 * holds the root until Finish gives it away, so a build that throws destroys what it had made.
 */
#include "engine/content/TreeBuilder.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/Library.h"
#include "engine/core/TypeName.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Counted over the whole build, including the objects that templates bring in.
constexpr int kMostObjects = 100'000;
// Finish applies this key itself, as it belongs to the component and not to its fields.
constexpr std::array<std::string_view, 1> kComponentKeys{"enabled"};

// A key such as "BoxCollider" or "BoxCollider#2".
struct ComponentKey {
    explicit ComponentKey(const Node& key) {
        const std::string& text = key.Text();
        const std::size_t hash = text.find('#');
        type = Engine::Current().Classes().Find(text.substr(0, hash));
        if (!type) key.Expected("the name of a component");
        // "BoxCollider#2" has its hash at 11, giving the class "BoxCollider" and the ordinal 2. At
        // most three characters are converted, which keeps atoi within range. Something that is
        // not a number gives 0, which FindOn never matches because it counts from 1.
        if (hash != std::string::npos) ordinal = std::atoi(text.substr(hash + 1, 3).c_str());
    }

    Component* FindOn(const Object& object) const {
        int seen = 0;
        for (const auto& component : object.ComponentList()) {
            // Only components of exactly this class advance the count, so other components in
            // between do not matter.
            if (&component->Class() == type && ++seen == ordinal) return component.get();
        }
        return nullptr;
    }

    const ClassInfo* type = nullptr;
    int ordinal = 1;
};

// A few classes have names that start with a small letter.
bool NamesComponent(const std::string& key) {
    // Any key with a capital counts as a component, even if no class has that name, so a misspelt
    // one is reported as such by ComponentKey.
    return !key.empty() && (std::isupper(static_cast<unsigned char>(key[0])) || Engine::Current().Classes().Find(key));
}

Vec3 ReadScale(const Node& node) {
    const bool isFlat = node.IsList() && node.Items().size() == 2;
    // A scale of [2, 3] becomes (2, 3, 1), leaving depth unscaled.
    return isFlat ? ToVec3(ReadAs<Vec2>(node), 1.0f) : ReadAs<Vec3>(node);
}

// The template's parameters, with the given arguments in place of their defaults.
std::vector<Node::Entry> BindParameters(const Node& document, const Node* arguments) {
    std::vector<Node::Entry> bound;
    if (const Node* parameters = document.Find("params"))
        bound.assign(parameters->Entries().begin(), parameters->Entries().end());
    if (!arguments) return bound;

    for (const Node::Entry& argument : arguments->Entries()) {
        const auto parameter = std::ranges::find(bound, argument.Name(), &Node::Entry::Name);
        if (parameter == bound.end()) argument.key.Expected("one of the params of " + document.File());
        // Arguments only replace: params {size: 1, color: red} with {size: 3} give size 3 and
        // color red, and a name that is not among the params fails.
        parameter->value = argument.value;
    }
    return bound;
}

}  // namespace

TreeBuilder::TreeBuilder() : _root(GetSystem<World>().NewObject("", nullptr)) {}

TreeBuilder::~TreeBuilder() {
    // After Finish the root is empty and nothing happens here.
    if (Object* unfinished = _root.Get()) unfinished->DestroyNow();
}

Object& TreeBuilder::BuildTemplate(const std::string& name) {
    TreeBuilder builder;
    builder.UseTemplate(*builder._root, name, nullptr);
    return builder.Finish();
}

Object& TreeBuilder::BuildScene(const Node& document) {
    TreeBuilder builder;
    builder.AddChildren(*builder._root, document);
    return builder.Finish();
}

Object& TreeBuilder::Finish() {
    InheritLayers(*_root);
    // In order of recording, so values from `set` are read after those the template gave the same
    // component, and override them.
    for (const auto& [component, values] : _fieldValues) {
        if (const Node* enabled = values.Find("enabled")) component->SetEnabled(enabled->AsBool());
        const Described described = component->Class().describe(*component);
        try {
            described.table->Read(described.address, values, Reader(&component->Owner()), kComponentKeys);
        } catch (const std::invalid_argument& problem) {
            values.Fail(problem.what());
        }
    }

    // Backwards, so that a component is blamed where its values were last changed.
    for (auto last = _fieldValues.rbegin(); last != _fieldValues.rend(); ++last) {
        try {
            // Runs only after all values are read, since a later entry may still change a
            // component. A component with several entries is met first at its last one.
            last->component->Validate();
        } catch (const std::invalid_argument& problem) {
            last->values.Fail(fmt::format("{}: {}", TypeName(last->component->Class().type), problem.what()));
        }
    }
    // Emptying _root keeps the destructor from destroying the finished tree.
    return *std::exchange(_root, nullptr);
}

void TreeBuilder::AddChildren(Object& parent, const Node& list) {
    for (const Node& item : list.Items()) {
        if (++_objectCount > kMostObjects) item.Fail("there are too many objects");
        Define(GetSystem<World>().NewObject("Object", &parent), item);
    }
}

void TreeBuilder::Define(Object& object, const Node& node) {
    if (!node.IsMap()) node.Expected("an object");
    if (const Node* use = node.Find("use")) {
        if (!ReadAs<Template>(*use)) use->Expected("the name of a template");
        // Holds only the templates being expanded right now, so using one twice side by side is
        // fine, while meeting it again inside itself fails instead of recursing forever.
        if (std::ranges::count(_openTemplates, use->Text()) > 0)
            use->Fail("the template " + use->Text() + " includes itself");
        UseTemplate(object, use->Text(), node.Find("with"));
    } else if (const Node* with = node.Find("with")) {
        with->Fail("`with` needs a `use`");
    }
    // Comes after the template, so that the object's own keys override what the template set.
    Change(object, node, false);
}

void TreeBuilder::UseTemplate(Object& object, const std::string& name, const Node* arguments) {
    const Node document = content::Document(Library::TemplateFile(name));
    _openTemplates.push_back(name);
    // Goes through Define, so a template can itself be built on another with `use`.
    Define(object, document.Substitute(BindParameters(document, arguments)));
    _openTemplates.pop_back();
    // "props/crate" gives the name "crate"; without a slash, npos + 1 wraps to 0 and the whole
    // name is kept. A name given where the template is used is applied later and wins.
    if (!document.Find("name")) object.SetName(name.substr(name.rfind('/') + 1));
    // Reaches the components of the template's top object only, before the user of the template
    // adds any. With nested templates the inner one reports first, then the outer.
    for (const auto& component : object.ComponentList()) component->OnMadeFrom(Template(name));
}

// Keys take effect in written order, so `set` and `edit` see only the components and children made
// before them.
void TreeBuilder::Change(Object& object, const Node& node, bool isEdit) {
    for (const Node::Entry& entry : node.Entries()) {
        const std::string& key = entry.Name();
        if (NamesComponent(key)) {
            AddComponent(object, entry);
        } else if (key == "children") {
            AddChildren(object, entry.value);
        } else if (key == "set") {
            for (const Node::Entry& change : entry.value.Entries()) SetFields(object, change);
        } else if (key == "edit") {
            for (const Node::Entry& edit : entry.value.Entries()) {
                Object& part = Reader(&object).FindObject(edit.key);
                if (!part.IsInside(object)) edit.key.Expected("the path of an object inside " + object.Name());
                Change(part, edit.value, true);
            }
        } else if (!SetProperty(object, key, entry.value) &&
                   (isEdit || (key != "use" && key != "with" && key != "params"))) {
            // `use`, `with` and `params` are let through for an object because Define and
            // UseTemplate have handled them; in an edit nothing has, so they are refused.
            entry.key.Expected(
                "a component, or name, tag, layer, active, at, turn, scale, children, use, with, set or edit");
        }
    }
}

bool TreeBuilder::SetProperty(Object& object, const std::string& key, const Node& value) {
    if (key == "name") {
        object.SetName(value.Text());
    } else if (key == "tag") {
        object.SetTag(ReadAs<std::string>(value));
    } else if (key == "layer") {
        if (Layers::Find(value.Text()) < 0) value.Expected("the name of a layer in layers.yaml");
        object.SetLayer(Layers::Find(value.Text()));
        // Remembered so that InheritLayers does not replace it with the parent's layer.
        _objectsWithOwnLayer.insert(object.Identity());
    } else if (key == "active") {
        object.SetActive(value.AsBool());
    } else if (key == "at") {
        if (!value.IsList()) value.Expected("[x, y] or [x, y, z]");
        object.SetLocalPosition(ReadAs<Vec3>(value));
    } else if (key == "turn") {
        // A list holds angles for three axes, a single number is a turn about z.
        object.SetLocalRotation(value.IsList() ? FromEuler(ReadAs<Vec3>(value)) : TurnZ(value.AsFloat()));
    } else if (key == "scale") {
        object.SetLocalScale(ReadScale(value));
    } else {
        return false;
    }
    return true;
}

void TreeBuilder::AddComponent(Object& object, const Node::Entry& entry) {
    const ComponentKey key(entry.key);
    if (!key.type->isComponent) entry.key.Expected("the name of a component, not of an asset");
    // A second component of a class needs an ordinal: with one BoxCollider present, "BoxCollider"
    // fails but "BoxCollider#2" is added.
    if (key.FindOn(object)) entry.key.Fail("the template has a " + entry.Name() + " already: change it with `set`");
    _fieldValues.push_back({&World::NewComponent(object, *key.type), entry.value});
}

void TreeBuilder::SetFields(Object& object, const Node::Entry& entry) {
    const ComponentKey key(entry.key);
    // The object's own component wins. Only without one is the tree searched, inactive parts
    // included, and there exactly one object may match.
    Component* component = key.FindOn(object);
    if (!component) {
        object.VisitTree(Search::IncludeInactive, [&](const Object& part) {
            Component* found = key.FindOn(part);
            if (found && component)
                entry.key.Fail("several objects inside have a " + entry.Name() + ": choose one with `edit`");
            if (found) component = found;
        });
    }
    if (!component) entry.key.Expected("a component that " + object.Name() + " has");
    _fieldValues.push_back({component, entry.value});
}

void TreeBuilder::InheritLayers(Object& parent) {
    for (Object* child : parent.ChildList()) {
        // Set before descending, so a layer passes down through several levels until a child with
        // its own layer, which then hands on that one.
        if (!_objectsWithOwnLayer.contains(child->Identity())) child->SetLayer(parent.Layer());
        InheritLayers(*child);
    }
}

}  // namespace engine
