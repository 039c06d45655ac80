import { resolve } from 'node:path';
import { describe } from 'vitest';
import { checkCard, type CardCheck } from '../kit/cardPictures';
import { testCardPictures } from '../kit/cardPictureSuite';
import { inPage, programForFile } from './harness';

// The share pictures as the real program's engine draws them, with the drawing functions its page
// hands to automation, compared with the pictures stored for this engine.

const program = programForFile();

describe('share pictures in the real program', () => {
  testCardPictures(resolve(import.meta.dirname, 'cardPictures'), (fixture, stored, limit) =>
    inPage<CardCheck>(
      program().driver,
      `const drawing = await window.__quorvaneAutomation.effects.cardDrawing();
       const check = ${checkCard.toString()};
       return check(drawing, ${JSON.stringify(fixture)}, ${JSON.stringify(stored)}, ${limit});`,
    ),
  );
});
