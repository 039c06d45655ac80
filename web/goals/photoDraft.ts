// The photos an editor handles between opening and closing: each upload is a file on the service
// that only the saved record would keep. Whatever the record does not end up holding is deleted.
import type { ImageRef } from '../sharing';

export interface PhotoDraft {
  /** The photo the record held when the editor opened. */
  readonly initial: ImageRef | null;
  readonly value: ImageRef | null;
  /** Uploaded while the editor was open. */
  readonly uploaded: readonly ImageRef[];
}

export function photoDraft(initial: ImageRef | null): PhotoDraft {
  return { initial, value: initial, uploaded: [] };
}

export function withUpload(draft: PhotoDraft, image: ImageRef): PhotoDraft {
  return { ...draft, value: image, uploaded: [...draft.uploaded, image] };
}

export function withValue(draft: PhotoDraft, value: ImageRef | null): PhotoDraft {
  return { ...draft, value };
}

/** After saving: the uploads the record did not take, and the photo it held when that was replaced or removed. */
export function photosLeftBySave(draft: PhotoDraft): ImageRef[] {
  const keep = draft.value?.id;
  const gone = draft.uploaded.filter((p) => p.id !== keep);
  if (draft.initial && draft.initial.id !== keep) gone.push(draft.initial);
  return gone;
}

/** After closing without saving: every upload; the record keeps what it had. */
export function photosLeftByCancel(draft: PhotoDraft): ImageRef[] {
  return draft.uploaded.filter((p) => p.id !== draft.initial?.id);
}
