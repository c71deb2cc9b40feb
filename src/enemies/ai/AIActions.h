// Everything that a state can have an enemy do.
#pragma once

#include "enemies/ai/State.h"

class NoneAction : public AIAction {
public:
    void Act(StateController&) const override {}
};

// Opens fire.
class AttackAction : public AIAction {
public:
    void Act(StateController& controller) const override { Attack(controller); }
    static void Attack(StateController& controller);
};

// Comes out of cover.
class UpAction : public AIAction {
public:
    void Act(StateController& controller) const override { Up(controller); }
    static void Up(StateController& controller);
};

// Ceases fire, and goes into cover if it has any.
class DnAction : public AIAction {
public:
    void Act(StateController& controller) const override { Dn(controller); }
    static void Dn(StateController& controller);
};

// Goes after the player.
class Move2PlayerAction : public AIAction {
public:
    void Act(StateController& controller) const override { Move2Player(controller); }
    static void Move2Player(StateController& controller);
};

// Backs away from the player.
class Dodge2PlayerAction : public AIAction {
public:
    void Act(StateController& controller) const override { Dodge2Player(controller); }
    static void Dodge2Player(StateController& controller);
};

// Goes home.
class Return2BirthAction : public AIAction {
public:
    void Act(StateController& controller) const override { Return2Birth(controller); }
    static void Return2Birth(StateController& controller);
};

// Stands still.
class SentinelAction : public AIAction {
public:
    void Act(StateController& controller) const override { Sentinel(controller); }
    static void Sentinel(StateController& controller);
};

// Stands still and starts to unfold for a fight.
class Sentinel2AlertAction : public AIAction {
public:
    void Act(StateController& controller) const override { Transform(controller); }
    static void Transform(StateController& controller);
};

// Starts to fold up again.
class Alert2SentinelAction : public AIAction {
public:
    void Act(StateController& controller) const override { Transform(controller); }
    static void Transform(StateController& controller);
};

// The rest are for the shield robot alone, and throw for any other enemy.

// Stands still, ready for the next charge.
class SentinelShieldAction : public SentinelAction {
public:
    void Act(StateController& controller) const override { SentinelShield(controller); }
    static void SentinelShield(StateController& controller);
};

// Rushes at where the player was when the charge began.
class ChargeAction : public AIAction {
public:
    void Act(StateController& controller) const override { Charge(controller); }
    static void Charge(StateController& controller);
};

// Lets the shield turn again.
class ChargeEndAction : public AIAction {
public:
    void Act(StateController& controller) const override { ChargeEnd(controller); }
    static void ChargeEnd(StateController& controller);
};

// Recovers from a charge.
class ChargeCDAction : public AIAction {
public:
    void Act(StateController& controller) const override { CoolDown(controller); }
    static void CoolDown(StateController& controller);
};

// Counts down to a charge.
class WaitTimeAction : public AIAction {
public:
    void Act(StateController& controller) const override { WaitTime(controller); }
    static void WaitTime(StateController& controller);
};
