/// The groups of targets. Each plays its sample in the pool's processes and adds its figures to the report.
#pragma once

#include "balance/process_pool.h"
#include "balance/report.h"

namespace quorix::balance {

enum class Sample { Quick, Full };

/// The gift's automatic team on the first stages and in the arena.
void CheckOpening(const ProcessPool& pool, Sample sample, Report& report);
/// Rarities, kinds, skill orders and healing teams against each other.
void CheckVariety(const ProcessPool& pool, Sample sample, Report& report);
/// A simulated player's first two hours.
void CheckFirstHours(const ProcessPool& pool, Sample sample, Report& report);
/// No target: the level that each stage asks for, to tune the campaign by.
void MeasureStages(const ProcessPool& pool, Sample sample, Report& report);
/// A simulated player's whole campaign.
void CheckCampaign(const ProcessPool& pool, Sample sample, Report& report);

}  // namespace quorix::balance
