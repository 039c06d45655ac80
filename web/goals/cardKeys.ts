// Alt with an arrow moves a card among its neighbours, for those not dragging.

/** −1 to move the card back (left or up), 1 to move it on (right or down), null for any other key. */
export function cardStep(e: { readonly altKey: boolean; readonly key: string }): -1 | 1 | null {
  if (!e.altKey) return null;
  if (e.key === 'ArrowLeft' || e.key === 'ArrowUp') return -1;
  if (e.key === 'ArrowRight' || e.key === 'ArrowDown') return 1;
  return null;
}
