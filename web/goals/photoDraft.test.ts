// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { ImageRef } from '../sharing';
import { photoDraft, photosLeftByCancel, photosLeftBySave, withUpload, withValue, type PhotoDraft } from './photoDraft';

const photo = (id: string): ImageRef => ({ id, key: 'k', w: 1, h: 1 });
const [A, B, C] = [photo('a'), photo('b'), photo('c')];
const ids = (images: readonly ImageRef[]) => images.map((i) => i.id).sort();

describe('the photos an editor leaves behind', () => {
  it.each<[string, PhotoDraft, string[], string[]]>([
    // what happened, the draft → deleted when saved, deleted when cancelled
    ['nothing', photoDraft(A), [], []],
    ['one upload on a record without a photo', withUpload(photoDraft(null), B), [], ['b']],
    ['the photo replaced', withUpload(photoDraft(A), B), ['a'], ['b']],
    ['two uploads, the last kept', withUpload(withUpload(photoDraft(A), B), C), ['a', 'b'], ['b', 'c']],
    ['an upload, then back to the old photo', withValue(withUpload(photoDraft(A), B), A), ['b'], ['b']],
    ['the photo removed', withValue(photoDraft(A), null), ['a'], []],
    ['an upload, then removed', withValue(withUpload(photoDraft(A), B), null), ['a', 'b'], ['b']],
  ])('%s', (_, draft, onSave, onCancel) => {
    expect(ids(photosLeftBySave(draft))).toEqual(onSave);
    expect(ids(photosLeftByCancel(draft))).toEqual(onCancel);
  });
});
