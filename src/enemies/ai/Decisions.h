// Everything that a transition can depend on.
#pragma once

#include "enemies/ai/State.h"

// No from the player's death until it is revived.
class PlayerAliveDecision : public Decision {
public:
    bool Decide(StateController& controller) const override { return PlayerAlive(controller); }
    static bool PlayerAlive(StateController& controller);
};

// Is the player within sight? Walls hide nothing.
class LookCircleDecision : public Decision {
public:
    bool Decide(StateController& controller) const override { return CircleDecision(controller); }
    static bool CircleDecision(StateController& controller);
};

// Is it home?
class DistanceDecisionBirth : public Decision {
public:
    bool Decide(StateController& controller) const override { return Distance2Birth(controller); }
    static bool Distance2Birth(StateController& controller);
};

// Is there a target, far enough to go after?
class DistanceDecisionChase : public Decision {
public:
    bool Decide(StateController& controller) const override { return DistanceChase(controller); }
    static bool DistanceChase(StateController& controller);
};

// Is there a target, near enough to back away from?
class DistanceDecisionDodge : public Decision {
public:
    bool Decide(StateController& controller) const override { return DistanceDodge(controller); }
    static bool DistanceDodge(StateController& controller);
};

// Has it finished unfolding? If so, the animator is told to go on.
class Sentinel2AlertDecision : public Decision {
public:
    bool Decide(StateController& controller) const override { return Sentinel2Alert(controller); }
    static bool Sentinel2Alert(StateController& controller);
};

// Has it finished folding up?
class Alert2SentinelDecision : public Decision {
public:
    bool Decide(StateController& controller) const override { return Alert2Sentinel(controller); }
    static bool Alert2Sentinel(StateController& controller);
};

// The rest are for the shield robot alone, and throw for any other enemy.

// Has the charge run its time?
class ChargeEndDecision : public Decision {
public:
    bool Decide(StateController& controller) const override { return ChargeEnd(controller); }
    static bool ChargeEnd(StateController& controller);
};

// Has it recovered?
class ChargeCDDecision : public Decision {
public:
    bool Decide(StateController& controller) const override { return ChargeCD(controller); }
    static bool ChargeCD(StateController& controller);
};

// Has it given warning for long enough?
class WaitTimeDecision : public Decision {
public:
    bool Decide(StateController& controller) const override { return WaitTime(controller); }
    static bool WaitTime(StateController& controller);
};
