// The card picture tests of one engine, against its stored pictures: read as data URLs for the
// page to compare with, or written anew from what the page drew when UPDATE_CARD_PICTURES=1.
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { expect, it } from 'vitest';
import { CARD_FIXTURES, CHANNEL_LIMIT, changedFixture, matchesStored, type CardCheck, type CardFixture } from './cardPictures';

/** Runs `checkCard` in a page: the fixture, the stored picture's data URL (null to draw only) and the channel limit. */
export type CheckInPage = (fixture: CardFixture, storedUrl: string | null, channelLimit: number) => Promise<CardCheck>;

const fileOf = (folder: string, fixture: CardFixture) => join(folder, `${fixture.name}.png`);
const storedUrl = (folder: string, fixture: CardFixture) => `data:image/png;base64,${readFileSync(fileOf(folder, fixture)).toString('base64')}`;

/** Stores the picture the page draws of the fixture. */
async function store(folder: string, fixture: CardFixture, check: CheckInPage): Promise<void> {
  const drawn = await check(fixture, null, CHANNEL_LIMIT);
  const file = fileOf(folder, fixture);
  mkdirSync(folder, { recursive: true });
  writeFileSync(file, Buffer.from(drawn.png!.replace(/^data:image\/png;base64,/, ''), 'base64'));
  // The browsers write for speed; packed harder, the same pixels take about half the room.
  execFileSync('convert', [file, '-strip', '-define', 'png:compression-level=9', '-define', 'png:compression-filter=5', '-define', 'png:compression-strategy=1', file]);
}

/**
 * Each fixture's picture held against the one stored in `folder` (stored first when updating), and
 * shown to differ once a word of its title or its colour changes.
 */
export function testCardPictures(folder: string, check: CheckInPage): void {
  const cases = CARD_FIXTURES.map((f) => [f.name, f] as const);

  it.each(cases)('%s matches its stored picture', async (_, fixture) => {
    if (process.env.UPDATE_CARD_PICTURES === '1') await store(folder, fixture, check);
    const result = await check(fixture, storedUrl(folder, fixture), CHANNEL_LIMIT);
    expect(matchesStored(result), `${result.differing} pixels differ`).toBe(true);
  });

  it.each(cases)('%s with one word or its colour changed no longer matches', async (_, fixture) => {
    const result = await check(changedFixture(fixture), storedUrl(folder, fixture), CHANNEL_LIMIT);
    expect(matchesStored(result), `only ${result.differing} pixels differ`).toBe(false);
  });
}
