/**
 * How long a test waits for something the program does. A wait ends as soon as the thing happens,
 * so a generous limit costs nothing when all is well; a machine busy with other work can take many
 * times as long as an idle one, and a limit tuned to an idle one fails there for no fault of the
 * program.
 */
export const PATIENCE = 60_000;
