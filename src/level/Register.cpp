/*
 * Lists the level's component types with the registry, so that content files can refer to them.
 * RegisterLevel is the single entry point and hands the types over in groups, one Add call for
 * each group. A type has to be both included above and named in one of these calls; including its
 * header alone does not register it.
 */
#include "level/Register.h"

#include "engine/content/Registry.h"
#include "level/effects/GaussianBlur.h"
#include "level/effects/GlitchEffect.h"
#include "level/effects/GlitchTextTest.h"
#include "level/effects/PlanarRealtimeReflection.h"
#include "level/effects/PostFog.h"
#include "level/effects/ScanEffect.h"
#include "level/launchers/BallLauncher.h"
#include "level/launchers/Barrels.h"
#include "level/launchers/Cannon.h"
#include "level/launchers/FixCannon.h"
#include "level/launchers/Kickers.h"
#include "level/launchers/StopArea.h"
#include "level/layout/Floor.h"
#include "level/layout/LevelFrame.h"
#include "level/layout/Scenery.h"
#include "level/layout/WallLine.h"
#include "level/lighting/FloorPattern.h"
#include "level/lighting/LevelTemplate.h"
#include "level/lighting/SceneLightingManager.h"
#include "level/lighting/ScenelightingTrigger.h"
#include "level/paths/MotionTrack.h"
#include "level/paths/PathController.h"
#include "level/paths/PathObjCreate.h"
#include "level/paths/PathRunner.h"
#include "level/paths/PathRunnerDirect.h"
#include "level/paths/PathRunnerDirectFixed.h"
#include "level/paths/PathRunnerDirectTimer.h"
#include "level/paths/PathRunnerEx.h"
#include "level/paths/PathRunnerRound.h"
#include "level/paths/StepSmoothing.h"
#include "level/paths/TimePathRunnerEx.h"
#include "level/rotators/AutoRotate.h"
#include "level/rotators/Orbits.h"
#include "level/rotators/RunnerHub.h"
#include "level/rotators/Spins.h"
#include "level/rotators/StepRotate.h"
#include "level/spikes/LuckerRoller.h"
#include "level/spikes/Luckers.h"
#include "level/traps/Boom.h"
#include "level/traps/BrickBroken.h"
#include "level/traps/DamageWithHit.h"
#include "level/traps/DoorLeRi.h"
#include "level/traps/DoorUpDn.h"
#include "level/traps/GroundController.h"
#include "level/traps/PassThrough.h"
#include "level/traps/hammer.h"
#include "level/visuals/ParticleLife.h"
#include "level/visuals/RevShield.h"
#include "level/visuals/SceneHelpers.h"
#include "level/visuals/SeekparticleController.h"
#include "level/visuals/ShadowController.h"
#include "level/visuals/TrailBuildColldier.h"
#include "level/zones/HappniessRoom.h"
#include "level/zones/Magnet.h"
#include "level/zones/Modes.h"
#include "level/zones/RobotConsole.h"

// The groups do not follow the folders: DoorLeRi from traps stands beside AutoRotate from
// rotators, and StepSmoothing from paths beside RunnerHub. Look for a type by its name across all
// the calls before adding it. Some types, such as Pit and ExitPathCollider, have no header of
// their own name and come from one that declares several.
void RegisterLevel(engine::Registry& registry) {
    // These two are image effects like GaussianBlur and PostFog further down, but are registered
    // apart from them.
    registry.Add<ScanEffect, GlitchEffect>();
    registry.Add<Floor, Pit, WallLine, LevelFrame, Scenery, LevelTemplate>();
    registry.Add<PathController, PathRunner, PathRunnerEx, TimePathRunnerEx, PathObjCreate, ExitPathCollider>();
    registry.Add<PathRunnerDirect, PathRunnerDirectFixed, PathRunnerDirectTimer, PathRunnerRound>();
    registry.Add<MotionPath, MotionPathMulti, DoorLeRi, DoorUpDn, AutoRotate>();
    registry.Add<SceneLightingManager, ScenelightingTrigger, activelights>();
    // PlanarRealtimeReflection also adds a GaussianBlur in code when its blur is enabled, so that
    // type is used both from content and from there. Their shared BlurSettings is not listed, as
    // it is a plain struct whose fields each of the two takes in through Inherit. PostEffectsBase
    // is not listed either, being only a base.
    registry.Add<GaussianBlur, PostFog, GlitchTextTest, PlanarRealtimeReflection>();
    registry.Add<ParticleLife, ShadowBacker, ShadowController, TrailBuildColldier, SeekparticleController, RevShield>();
    registry.Add<UIBallState, PlayCamera, FullFollowAndDestroy, FollowStartPoint, RenderCamera, mirror>();
    registry.Add<RotateProp, RotateSawSolid, StepRotate, RandomRotate, Rotate, LimitRigibody2DAngularSpeed>();
    registry.Add<RunnerHub, RunnerBlades, StepSmoothing>();
    registry.Add<hammer, DamageWithHit, TriggerHurt, BrickBroken, Boom>();
    registry.Add<Cannon, FixCannon, StopAreaCannon, StopAreaCannon2, StopArea>();
    registry.Add<Pointer_cannon, Power_cannon, ChocolateStick, BallLauncher, BallLauncher_Ball>();
    registry.Add<LuckerLink, LuckerLinkMulti, LuckerPassive, LuckerRoller>();
    registry.Add<DirWall, WallTrigger, goingUp, GroundFall, GroundController>();
    registry.Add<ModeTrigger, ModeController, InOutSideTest, HappniessRoom, Magnet, RobotConsole>();
    registry.Add<FloorPattern>();
}
