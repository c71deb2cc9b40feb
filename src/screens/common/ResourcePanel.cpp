/*
 * Builds the bar when it is created: a gold counter and then a strength counter, both from the
 * same prefab under TopGroup, with the panel itself kept as the current instance.
 */
#include "screens/common/ResourcePanel.h"

#include "engine/content/Fields.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"

using namespace engine;
using Vexa::App;

void ResourcePanel::Describe(Fields<ResourcePanel>& fields) {
    fields.Inherit<UIPanel>().Add("TopGroup", &ResourcePanel::TopGroup);
}

void ResourcePanel::OnCreate() {
    _inst = this;
    _goldPrefab = AddCounter(ResourceType::Gold);
    _strengthPrefab = AddCounter(ResourceType::Strength);
}

Ref<CommonResourcePrefab> ResourcePanel::AddCounter(ResourceType type) {
    const Ref<Object> object = App::Resource().Create("Default", "ResourcePrefab");
    object->SetParent(TopGroup, Keep::LocalPose);
    const Ref<CommonResourcePrefab> counter = object->GetComponent<CommonResourcePrefab>();
    // Init also makes the object active, so it comes after the move into TopGroup.
    counter->Init(type);
    return counter;
}
