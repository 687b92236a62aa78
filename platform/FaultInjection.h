#pragma once
// The tests' way to make a file save fail at one chosen step, to show that every failure leaves
// the old file or the new one and never a torn file or a stray temporary one. The seam exists
// only where VELDRIS_FAULT_INJECTION is defined (the sanitizer builds the tests use); in every
// other build saveStepFails is a constant false that the compiler drops.
namespace veldris::platform {

// The steps of a save that can fail: each write of the new bytes (an injected failure puts
// half of them first, as a disk that fills up does), the flush to the disk, and the rename of
// the temporary file over the old one.
enum class SaveStep { Write, Sync, Rename };

#if VELDRIS_FAULT_INJECTION
// The `count`-th time from now (1 = the next) that a save reaches `step`, it fails with a full
// disk (61); later ones go through. Also restarts the counts of saveStepsReached.
void failSaveStep(SaveStep step, int count);
// No step fails any more; the counts restart.
void clearSaveFault();
// How often each step was reached since the last failSaveStep or clearSaveFault.
int saveStepsReached(SaveStep step);
// Counts the step and says whether it is to fail. Only the device layer's save calls it.
bool saveStepFails(SaveStep step);
#else
constexpr bool saveStepFails(SaveStep) { return false; }
#endif

}  // namespace veldris::platform
