// Alt with an arrow moves a card among its neighbours, for those not dragging.

/** −1 to move the card back (left or up), 1 to move it on (right or down), null for any other key. */
export function cardStep(e: { readonly altKey: boolean; readonly key: string }): -1 | 1 | null {
  if (!e.altKey) return null;
  if (e.key === 'ArrowLeft' || e.key === 'ArrowUp') return -1;
  if (e.key === 'ArrowRight' || e.key === 'ArrowDown') return 1;
  return null;
}

/** The keys that move a card, as the card announces them. */
export const CARD_STEP_KEYS = 'Alt+ArrowLeft Alt+ArrowRight Alt+ArrowUp Alt+ArrowDown';

/** The order with the card swapped with its neighbour one step away; null at either end or for an unknown id. */
export function steppedOrder(ids: readonly string[], id: string, step: -1 | 1): string[] | null {
  const i = ids.indexOf(id);
  const j = i + step;
  if (i < 0 || j < 0 || j >= ids.length) return null;
  const order = [...ids];
  [order[i], order[j]] = [order[j]!, order[i]!];
  return order;
}
