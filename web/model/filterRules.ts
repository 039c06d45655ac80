// Saved-filter rules live in the settings record, so the settings merge needs
// their normaliser; it lives here, beside the settings.

export const FILTER_DUE_OPTIONS = ['any', 'none', 'overdue', 'today', 'week', 'month', 'range'] as const;
export type FilterDue = (typeof FILTER_DUE_OPTIONS)[number];
export type FilterStatus = 'open' | 'done' | 'all';

export interface FilterRules {
  query: string;
  tags: string[];
  tagMatch: 'any' | 'all';
  priorities: number[];
  lists: string[];
  due: FilterDue;
  dueFrom: string | null;
  dueTo: string | null;
  status: FilterStatus;
}

export const EMPTY_FILTER_RULES: FilterRules = Object.freeze({
  query: '',
  tags: [],
  tagMatch: 'any',
  priorities: [],
  lists: [],
  due: 'any',
  dueFrom: null,
  dueTo: null,
  status: 'open',
}) as FilterRules;

const LOOSE_DAY = /^\d{4}-(0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01])$/;

function textList(value: unknown, clean: (s: string) => string): string[] {
  if (!Array.isArray(value)) return [];
  const out: string[] = [];
  for (const item of value) {
    if (typeof item !== 'string' || item.trim() === '') continue;
    const v = clean(item);
    if (v !== '' && !out.includes(v)) out.push(v);
  }
  return out;
}

/** Any value turned into valid rules. */
export function normalizeFilterRules(value: unknown): FilterRules {
  const r = (value && typeof value === 'object' ? value : {}) as Record<string, unknown>;
  const prios = Array.isArray(r.priorities) ? r.priorities : [];
  const day = (v: unknown): string | null => (typeof v === 'string' && LOOSE_DAY.test(v) ? v : null);
  return {
    query: typeof r.query === 'string' ? r.query.trim() : '',
    tags: textList(r.tags, (s) => s.trim().toLowerCase().replace(/^#/, '')),
    tagMatch: r.tagMatch === 'all' ? 'all' : 'any',
    priorities: [0, 1, 2, 3].filter((p) => prios.includes(p)),
    lists: textList(r.lists, (s) => s.trim()),
    due: (FILTER_DUE_OPTIONS as readonly unknown[]).includes(r.due) ? (r.due as FilterDue) : 'any',
    dueFrom: day(r.dueFrom),
    dueTo: day(r.dueTo),
    status: r.status === 'done' || r.status === 'all' ? r.status : 'open',
  };
}

function sameTexts(a: unknown, b: readonly (string | number)[]): boolean {
  return Array.isArray(a) && a.length === b.length && a.every((x, i) => x === b[i]);
}

/** True when stored rules already equal their normalised form. */
export function filterRulesAreNormal(value: unknown): boolean {
  if (!value || typeof value !== 'object') return false;
  const r = value as Record<string, unknown>;
  const n = normalizeFilterRules(value);
  return (
    r.query === n.query &&
    sameTexts(r.tags, n.tags) &&
    r.tagMatch === n.tagMatch &&
    sameTexts(r.priorities, n.priorities) &&
    sameTexts(r.lists, n.lists) &&
    r.due === n.due &&
    r.dueFrom === n.dueFrom &&
    r.dueTo === n.dueTo &&
    r.status === n.status
  );
}

/** String-table keys of the due choices, in `FILTER_DUE_OPTIONS` order. */
export const FILTER_DUE_LABEL: Readonly<Record<FilterDue, string>> = {
  any: 'filter.dueAny',
  none: 'filter.dueNone',
  overdue: 'filter.dueOverdue',
  today: 'filter.dueToday',
  week: 'filter.dueWeek',
  month: 'filter.dueMonth',
  range: 'filter.dueRange',
};

export const FILTER_STATUS_LABEL: Readonly<Record<FilterStatus, string>> = {
  open: 'filter.statusOpen',
  done: 'filter.statusDone',
  all: 'filter.statusAll',
};
