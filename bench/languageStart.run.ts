// A first start in German, Japanese and Vietnamese against English: the time to the first frame
// drawn in that language (its pack is a chunk of its own, loaded before the frame) and the size of
// each pack's chunk. Starts take turns, so a machine's drift touches every language alike.
import { readdirSync, statSync } from 'node:fs';
import { resolve } from 'node:path';
import { it } from 'vitest';
import { busWithKeyring, freshHome, inPage, startProgram, type KeyringBus } from '../tests/e2e/harness';
import { packOf } from '../tests/e2e/screenTexts';
import { keepResult } from './runHelpers';

const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const ASSETS = resolve(import.meta.dirname, '../web/dist/assets');
const LANGUAGES = [
  { lang: 'en_US.UTF-8', tag: 'en' },
  { lang: 'de_DE.UTF-8', tag: 'de' },
  { lang: 'ja_JP.UTF-8', tag: 'ja' },
  { lang: 'vi_VN.UTF-8', tag: 'vi' },
] as const;

/** Milliseconds from starting the program to its rail drawn under the language's own name. */
async function firstFrame(bus: KeyringBus, lang: string, rail: string): Promise<number> {
  const started = performance.now();
  const p = await startProgram({ ...freshHome(), DBUS_SESSION_BUS_ADDRESS: bus.address, LANG: lang });
  try {
    const drawn = `return !!document.querySelector('nav[aria-label=${JSON.stringify(rail)}]');`;
    await p.driver.wait(() => inPage<boolean>(p.driver, drawn), 60_000, `the frame in ${lang}`, 20);
    return performance.now() - started;
  } finally {
    await p.stop();
  }
}

const median = (xs: readonly number[]) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)]!;
const chunkBytes = (tag: string) =>
  tag === 'en'
    ? 0
    : readdirSync(ASSETS)
        .filter((f) => f.startsWith(`${tag}-`) && f.endsWith('.js'))
        .reduce((sum, f) => sum + statSync(resolve(ASSETS, f)).size, 0);

it('first frame in each language against English', { timeout: 900_000 }, async () => {
  const bus = await busWithKeyring();
  const times = new Map<string, number[]>(LANGUAGES.map((l) => [l.tag, []]));
  const rails = new Map(await Promise.all(LANGUAGES.map(async (l) => [l.tag, (await packOf(l.tag))['appRail.sections'] as string] as const)));
  try {
    for (let i = 0; i < RUNS; i++) for (const { lang, tag } of LANGUAGES) times.get(tag)!.push(await firstFrame(bus, lang, rails.get(tag)!));
  } finally {
    bus.stop();
  }
  const english = median(times.get('en')!);
  const result = {
    runs: RUNS,
    english: { medianMs: Math.round(english) },
    languages: LANGUAGES.filter((l) => l.tag !== 'en').map(({ tag }) => ({
      tag,
      ratio: Number((median(times.get(tag)!) / english).toFixed(3)),
      medianMs: Math.round(median(times.get(tag)!)),
      chunkBytes: chunkBytes(tag),
    })),
  };
  keepResult('languageStart.json', result);
  console.log(JSON.stringify(result, null, 2));
});
