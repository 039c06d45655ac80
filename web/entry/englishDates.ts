// The English natural-language date parser, behind the small interface the task parser relies on.
// Only the task parser calls it.

import * as chrono from 'chrono-node';

export type CertainComponent = 'day' | 'weekday' | 'month' | 'hour' | 'meridiem';

export interface EnglishDate {
  /** Position of the matched text in the text given. */
  readonly index: number;
  readonly text: string;
  readonly start: {
    date(): Date;
    get(component: 'hour' | 'minute'): number | null;
    isCertain(component: CertainComponent): boolean;
  };
}

/** The dates found in text order; `forwardDate` prefers dates after the reference instant. */
export function parseEnglishDates(text: string, reference: Date, options: { forwardDate?: boolean } = {}): EnglishDate[] {
  return chrono.casual.parse(text, reference, { forwardDate: options.forwardDate ?? false });
}
