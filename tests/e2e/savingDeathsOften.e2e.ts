// e2e: fixed ports (the agents endpoint 27827): never beside another such file.
// Saving on the real program while WebKit's network process dies every few seconds, more often
// than a reloaded page can reach it again at first. Only processes past their launch are killed:
// one killed while WebKit still waits for its id ends WebKit's side of the program, which starts
// itself again, and that is not what this test is about.
import { describe, expect, it } from 'vitest';
import { addThroughAgent, restartedTitles, withWriterAgent } from './agentWriter';
import { freshPlainHome, useProgram } from './harness';
import { databaseFile, kill9, opened, processes, sleep, startedMsAgo } from './processKit';

const programs = useProgram();

describe('saving while the network process dies every few seconds', () => {
  it('comes back each time, and every acknowledged task is there after a restart', async () => {
    const env = freshPlainHome();
    const program = await programs.start(env);
    await opened(program);
    await withWriterAgent(program);
    const file = databaseFile(env.HOME!);
    const until = Date.now() + 50_000;
    let adding = true;
    const added = addThroughAgent(902, 50, 10, () => Date.now() > until).finally(() => (adding = false));
    let deaths = 0;
    while (adding) {
      await sleep(3_000);
      const launched = processes(program, 'network').filter((pid) => startedMsAgo(pid) > 1_500);
      kill9(launched);
      if (launched.length) deaths += 1;
    }
    const acknowledged = await added;
    expect(deaths).toBeGreaterThan(5);
    expect(acknowledged.length).toBeGreaterThan(40);
    const live = await restartedTitles(programs, program, env, file, acknowledged);
    expect(acknowledged.filter((t) => !live.has(t))).toEqual([]);
  }, 180_000);
});
