#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/content/Node.h"
#include "engine/scene/Component.h"

namespace engine {

// Turns the text of a template or a scene into objects that are not yet in any scene. First the whole tree is made,
// then the fields are read, so that a field can point anywhere in it. A mistake throws and leaves nothing behind.
class TreeBuilder {
public:
    static Object& BuildTemplate(const std::string& name);
    // The scene's roots are the children of the object that is returned.
    static Object& BuildScene(const Node& document);

private:
    struct FieldValues {
        Component* component;
        Node values;
    };

    TreeBuilder();
    ~TreeBuilder();

    Object& Finish();

    void AddChildren(Object& parent, const Node& list);
    void Define(Object& object, const Node& node);
    void UseTemplate(Object& object, const std::string& name, const Node* arguments);
    void Change(Object& object, const Node& node, bool isEdit);
    bool SetProperty(Object& object, const std::string& key, const Node& value);
    void AddComponent(Object& object, const Node::Entry& entry);
    void SetFields(Object& object, const Node::Entry& entry);
    void InheritLayers(Object& parent);

    Ref<Object> _root;  // until it is handed over
    std::vector<std::string> _openTemplates;
    std::vector<FieldValues> _fieldValues;  // overrides come after what they override
    std::set<Handle> _objectsWithOwnLayer;
    int _objectCount = 0;
};

}  // namespace engine
