#pragma once
/* Start-up marks of the instrumented builds (PHASE_PROBE defined); in the
 * builds that are measured as they ship, PHASE_MARK compiles to nothing. */

#include "PhaseMarks.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Records the first moment of `mark`. */
void PhaseProbeMark(enum PhaseMark mark);
/* Writes the marks to the file named by PHASE_MARKS_VARIABLE, if it is set. */
void PhaseProbeSave(void);

#ifdef __cplusplus
}
#endif

#ifdef PHASE_PROBE
#define PHASE_MARK(mark) PhaseProbeMark(mark)
#define PHASE_SAVE() PhaseProbeSave()
#else
#define PHASE_MARK(mark) ((void)0)
#define PHASE_SAVE() ((void)0)
#endif
