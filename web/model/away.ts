import type { AwayPeriod } from './records';
import { DAY_PATTERN, isRecord } from './keepValid';

export const AWAY_PERIODS_MAX = 24;

/** Valid when the id is a text and both days match the pattern, `from` not after `to`. */
export function validAwayPeriod(value: unknown): value is AwayPeriod {
  if (!isRecord(value)) return false;
  const { id, from, to } = value;
  return (
    typeof id === 'string' &&
    typeof from === 'string' &&
    typeof to === 'string' &&
    DAY_PATTERN.test(from) &&
    DAY_PATTERN.test(to) &&
    from <= to
  );
}
