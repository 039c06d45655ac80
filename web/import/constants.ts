/** Warnings listed one by one before the rest are counted. */
export const WARNINGS_SHOWN = 10;
/** Rows searched for a header row. */
export const HEADER_ROWS = 30;
/** Rows searched for a header row in the programs that also export plain text. */
export const TEXT_HEADER_ROWS = 5;
/** Tasks due one step apart that make a repeating task of their own. */
export const INFERRED_REPEAT_MIN = 5;
/**
 * The most occurrences a repeat rule's count is worked out for: each is a step of the calendar,
 * and a count in the tens of thousands held the reading of one row. A rule counted further is
 * read as one that does not end, the nearest the app can keep of it.
 */
export const REPEAT_COUNT_MAX = 1_000;
/** Tasks added to the store between two yields to the page. */
export const IMPORT_BATCH = 2000;
/** Tasks shown in the preview. */
export const PREVIEW_TASKS = 5;
/** Tasks one pasted text adds at most. */
export const PASTE_TASKS_MAX = 500;
/** New tasks the service takes in a day, and above which an import spreads over several days. */
export const IMPORT_TASKS_PER_30_DAYS = 20000;
export const NEW_TASKS_PER_DAY = 5000;
/** The import card stays offered for this many days after the first use… */
export const IMPORT_CARD_DAYS = 14;
/** …and while fewer than this many own tasks exist. */
export const IMPORT_CARD_TASKS = 10;
export { IMPORTED_FROM_KEY } from '../model';
