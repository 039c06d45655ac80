import type { List } from '../model';
import { validCountdownImage, type ImageRef } from '../sharing';

/** The item's photo, when it holds a sound one, to copy into a resolution made from it. */
export function bucketPhotoToCopy(itemId: string, lists: ReadonlyMap<string, List>): ImageRef | null {
  const photo = lists.get(itemId)?.bucketPhoto;
  return validCountdownImage(photo) ? photo : null;
}
