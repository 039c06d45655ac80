import { resolve } from 'node:path';
import { afterAll, beforeAll, describe } from 'vitest';
import { checkCard, type CardCheck } from '../kit/cardPictures';
import { testCardPictures } from '../kit/cardPictureSuite';
import { frameDrawn } from './find';
import { freshHome, inPage, startProgram, type Program } from './harness';

// The share pictures as the real program's engine draws them, with the drawing functions its page
// hands to automation, compared with the pictures stored for this engine.

let program: Program;

beforeAll(async () => {
  program = await startProgram(freshHome());
  await frameDrawn(program.driver);
});
afterAll(async () => {
  await program?.stop();
});

describe('share pictures in the real program', () => {
  testCardPictures(resolve(import.meta.dirname, 'cardPictures'), (fixture, stored, limit) =>
    inPage<CardCheck>(
      program.driver,
      `const drawing = await window.__quorvaneAutomation.effects.cardDrawing();
       const check = ${checkCard.toString()};
       return check(drawing, ${JSON.stringify(fixture)}, ${JSON.stringify(stored)}, ${limit});`,
    ),
  );
});
