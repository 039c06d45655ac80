// e2e: fixed ports (the agents endpoint 27827): never beside another such file.
// Saving on the real program while WebKit's network process dies again and again. The tasks come
// in through the agents endpoint, and the test reads the database file beside the running program.
import { describe, expect, it } from 'vitest';
import { addThroughAgent, restartedTitles, withWriterAgent } from './agentWriter';
import { freshPlainHome, useProgram } from './harness';
import { databaseFile, kill9, madeAt, opened, processes, sleep, startedMsAgo, storedInFile, waitFor } from './processKit';
import { PATIENCE } from './patience';

const programs = useProgram();

describe('saving while the network process dies again and again', () => {
  it('saves after each of three deaths within a minute, each time from a new web process, and every acknowledged task is there after a restart', async () => {
    const env = freshPlainHome();
    const program = await programs.start(env);
    await opened(program);
    await withWriterAgent(program);
    const file = databaseFile(env.HOME!);
    let stop = false;
    const adding = addThroughAgent(900, 100, 1, () => stop);
    const start = Date.now();
    for (const at of [8_000, 26_000, 44_000]) {
      await sleep(Math.max(0, start + at - Date.now()));
      const diedAt = Date.now();
      kill9(processes(program, 'network'));
      // Saving came back: a task made after this death reaches the file.
      await waitFor(() => storedInFile(file).some((t) => madeAt(t) > diedAt + 50), `nothing saved after the death at ${at} ms`, PATIENCE);
      // The page came back in a web process of its own, not in the one that held the page before:
      // that one would keep the old page's memory.
      expect(processes(program, 'web').some((pid) => startedMsAgo(pid) < Date.now() - diedAt)).toBe(true);
    }
    stop = true;
    const acknowledged = await adding;
    const live = await restartedTitles(programs, program, env, file, acknowledged);
    expect(acknowledged.filter((t) => !live.has(t))).toEqual([]);
  }, 240_000);
});
