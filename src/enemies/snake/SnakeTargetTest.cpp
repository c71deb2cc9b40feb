/*
 * Polls until the head has a target, keeping one already set, then switches itself off.
 */
#include "enemies/snake/SnakeTargetTest.h"

#include "enemies/core/EnemyUtils.h"
#include "enemies/snake/SnakeHead.h"

void SnakeTargetTest::OnFrame() {
    SnakeHead& head = *GetComponent<SnakeHead>();
    if (!head.Target()) head.SetTarget(EnemyUtils::PlayerTarget());
    if (head.Target()) SetEnabled(false);
}
