#pragma once

// Something that lies in a level until the player touches the PickUpController that guards it.
class IPickUp {
public:
    virtual ~IPickUp() = default;

    virtual void Pick() = 0;
};
