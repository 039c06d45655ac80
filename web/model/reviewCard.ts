/** The address printed at the foot of every share picture. */
export const CARD_SITE = 'quorvane.app';

/** What a review's share picture draws: the review builds it, the celebrations draw it. */
export interface ReviewCard {
  readonly eyebrow: string;
  readonly range: string;
  /** At most four. */
  readonly stats: readonly { readonly value: string; readonly label: string }[];
  /** At most two, each with its share done from 0 to 1. */
  readonly goals: readonly { readonly title: string; readonly icon: string; readonly fraction: number; readonly detail: string }[];
  readonly footer: string;
  readonly site: string;
}

/** Local-storage key naming the last source imported from; the achievements read it too. */
export const IMPORTED_FROM_KEY = 'quorvane.importedFrom';
