/**
 * Every start-up step of the main page, in the order they run. Later steps rely on earlier
 * ones: sync needs the session, milestone upkeep waits for sync, the start screen for the data.
 */
export const START_ORDER = [
  'microsoftImportReturn',
  'restoreSession',
  'signInReturn',
  'microsoftImport',
  'theme',
  'appIcon',
  'sync',
  'atRestSignInRequest',
  'atRestSignInOffer',
  'calendarFeeds',
  'assignments',
  'reminders',
  'deadlineNotices',
  'lockActivity',
  'sampleData',
  'updateCheck',
  'trayBridge',
  'agentsBridge',
  'quickAddBridge',
  'milestones',
  'celebrations',
  'persistentStorage',
  'settingsToUi',
  'usagePing',
  'deepLinks',
  'settingsInAddress',
] as const;

export type StartStepName = (typeof START_ORDER)[number];

export interface StartStep {
  readonly name: StartStepName;
  /** The next step waits until this one has finished. */
  readonly awaits?: boolean;
  readonly run: () => unknown;
}

/** Whether the steps are named in start order, each once. */
export function inStartOrder(steps: readonly StartStep[]): boolean {
  const positions = steps.map((s) => START_ORDER.indexOf(s.name));
  return positions.every((p, i) => p >= 0 && (i === 0 || p > positions[i - 1]!));
}

/** The steps of both lists in start order: a feature above the shell adds its own in their places. */
export function withStartSteps(base: readonly StartStep[], more: readonly StartStep[]): StartStep[] {
  return [...base, ...more].sort((a, b) => START_ORDER.indexOf(a.name) - START_ORDER.indexOf(b.name));
}

function report(name: string, error: unknown): void {
  console.error(`Quorvane: start-up step ${name} failed`, error);
}

/**
 * Runs the steps in order: an awaited step finishes before the next one starts, the others
 * only start their work. A step's failure stays with the step and never stops the start.
 */
export async function startApp(steps: readonly StartStep[]): Promise<void> {
  for (const step of steps) {
    try {
      const result = step.run();
      if (step.awaits) await result;
      else if (result instanceof Promise) result.catch((error: unknown) => report(step.name, error));
    } catch (error) {
      report(step.name, error);
    }
  }
}
