/* The moments of a start-up that an instrumented build records, shared by
 * the C and C++ programs and the launcher that reads them. Each is the
 * performance counter's value at that moment; the process writes them, as
 * raw 64-bit integers in this order, to the file the environment variable
 * names, before it ends. A moment the program does not have stays 0. */
#pragma once

enum PhaseMark {
    PhaseMainEntered,      /* first instruction of main (of the entry point, without a run-time) */
    PhaseInitialized,      /* Application.Initialize returned (common controls registered) */
    PhaseDescriptionsRead, /* the descriptions are read: the form's window is about to be made */
    PhaseWindowsCreated,   /* every window exists, OnCreate delivered */
    PhaseLogComplete,      /* the third line is in the log */
    PhaseFirstPaint,       /* the form's first WM_PAINT */
    PhaseMarkCount
};

#define PHASE_MARKS_VARIABLE L"COOLFOCUS_PHASE_MARKS"
