// Exported pages are opened by a browser: nothing a record holds (a title, a name, another
// member's list colour) may become markup, an attribute or a style there.
import { describe, expect, it } from 'vitest';
import { DEFAULT_REVIEW_EXPORT, SETTINGS_ID, defaultSettings, type Goal } from '../model';
import { bucketPostcardHtml, computeReview, computeYearReview, listForExport, listHtml, printableDayHtml, reviewHtml, reviewWindow, yearReviewHtml } from '../review';
import { at, done, habit, habitLog, list, note, stateOf, task } from '../../tests/kit/reviewRecords';
import { loadReview } from './reviewLinks';

// The pages are built while the tests are collected, so the readers are linked first.
await loadReview();

const NOW = at('2026-12-20', '12:00');
const HOSTILE = {
  style: '</style><script>alert(1)</script>',
  img: '<img src=x onerror=alert(1)>',
  quotes: `"quoted" 'name' onmouseover="alert(1)"`,
  link: 'javascript:alert(1)',
  color: 'red;background:url(x)',
};

const ALLOWED_TAGS = new Set([
  'html',
  'head',
  'meta',
  'title',
  'style',
  'body',
  'div',
  'span',
  'b',
  'h1',
  'h2',
  'p',
  'ul',
  'li',
  'section',
  'footer',
  'br',
  'svg',
  'defs',
  'lineargradient',
  'stop',
  'rect',
  'line',
  'polyline',
]);
const ALLOWED_ATTRIBUTES = new Set([
  'lang',
  'charset',
  'name',
  'content',
  'class',
  'style',
  'xmlns',
  'width',
  'height',
  'viewbox',
  'id',
  'x1',
  'y1',
  'x2',
  'y2',
  'offset',
  'stop-color',
  'rx',
  'fill',
  'stroke',
  'stroke-width',
  'stroke-linecap',
  'stroke-linejoin',
  'opacity',
  'points',
]);
const COLOR = /#(?!qv-logo)[0-9a-zA-Z-]+/g;

function hostileState() {
  const shared = list(HOSTILE.style, { color: HOSTILE.color, sections: [{ id: 'sec', name: HOSTILE.quotes, sortOrder: 1 }] });
  const item = list(HOSTILE.img, { bucket: true, bucketDoneAt: at('2026-06-01'), color: HOSTILE.color, icon: HOSTILE.style, bucketMemory: HOSTILE.style, bucketNote: HOSTILE.link });
  const water = habit(HOSTILE.img, { icon: HOSTILE.style, color: HOSTILE.color, createdAt: at('2026-12-01') });
  const goal = {
    id: 'goal1',
    title: HOSTILE.img,
    icon: HOSTILE.quotes,
    color: HOSTILE.color,
    unit: HOSTILE.style,
    target: 10,
    kind: 'count',
    every: 'week',
    perWeek: 1,
    startDate: '2026-01-01',
    endDate: '2026-12-31',
    active: true,
    archived: false,
    sortOrder: 1,
    createdAt: at('2026-01-01'),
    updatedAt: at('2026-01-01'),
    deleted: false,
  } as unknown as Goal;
  const titles = Object.values(HOSTILE);
  const tasks = [
    ...titles.map((title, i) =>
      done(title, `2026-12-${String(10 + i).padStart(2, '0')}`, { listId: shared.id, tags: [HOSTILE.img], subtasks: [{ id: `s${i}`, title: HOSTILE.link, done: false }], createdAt: at('2026-12-01') }),
    ),
    ...titles.map((title) => task(title, { listId: shared.id, sectionId: 'sec', due: { date: '2026-12-19', time: '09:00' }, subtasks: [{ id: 'o', title: HOSTILE.img, done: false }] })),
    ...titles.map((title, i) => done(`Step ${title}`, '2026-05-01', { listId: item.id, completedAt: at('2026-05-01') + i })),
  ];
  const state = {
    ...stateOf({
      tasks,
      lists: [shared, item],
      habits: [water],
      habitLogs: [habitLog(water, '2026-12-20')],
      goals: [goal],
      dayNotes: [note('2026-12-20', HOSTILE.style), note('2026-12-12', HOSTILE.img)],
    }),
  };
  return { state, shared, item };
}

function pages(): [string, string][] {
  const { state, shared, item } = hostileState();
  const icon = { top: HOSTILE.color, bottom: HOSTILE.style, fg: HOSTILE.quotes };
  const options = { name: HOSTILE.img, export: DEFAULT_REVIEW_EXPORT, icon, accent: HOSTILE.color };
  const ex = listForExport(state, shared.id, NOW, { includeDone: true, inPlace: false })!;
  const steps = [...state.tasks.values()].filter((t) => t.listId === item.id);
  return [
    ['year review', yearReviewHtml(computeYearReview(state, 2026, NOW), NOW, options)],
    ['review', reviewHtml(computeReview(state, reviewWindow(NOW), 'week', NOW), NOW, options)],
    ['list', listHtml(ex, NOW, { icon })],
    [
      'printable day',
      printableDayHtml({ ...state, settings: new Map([[SETTINGS_ID, defaultSettings(NOW)]]) }, '2026-12-20', NOW, {
        icon,
        name: HOSTILE.quotes,
        events: [{ title: HOSTILE.img, start: at('2026-12-20', '10:00'), end: at('2026-12-20', '11:00'), allDay: false }],
      }),
    ],
    ['postcard', bucketPostcardHtml(item, steps, null, icon, NOW)],
    ['postcard with a hostile photo address', bucketPostcardHtml(item, steps, `data:image/jpeg;base64,AAAA');}</style><img src=x onerror=alert(1)>`, icon, NOW)],
    ['postcard with a photo', bucketPostcardHtml(item, steps, 'data:image/jpeg;base64,/9j/4AAQx==', icon, NOW)],
  ];
}

describe.each(pages())('the %s page built from hostile records', (_, html) => {
  const doc = new DOMParser().parseFromString(html, 'text/html');
  const elements = [...doc.querySelectorAll('*')];

  it('holds only the page’s own elements and attributes', () => {
    expect(elements.map((el) => el.tagName.toLowerCase()).filter((tag) => !ALLOWED_TAGS.has(tag))).toEqual([]);
    const attributes = elements.flatMap((el) => [...el.attributes].map((a) => a.name.toLowerCase()));
    expect(attributes.filter((name) => !ALLOWED_ATTRIBUTES.has(name))).toEqual([]);
    expect(doc.querySelectorAll('style')).toHaveLength(1);
  });

  it('keeps record text out of attribute values and the style sheet', () => {
    const values = elements.flatMap((el) => [...el.attributes].map((a) => a.value));
    const styles = [doc.querySelector('style')!.textContent ?? '', ...elements.map((el) => el.getAttribute('style') ?? '')];
    for (const text of [...values, ...styles]) {
      expect(text).not.toMatch(/alert|javascript:|url\(x\)|red;/);
      for (const color of text.match(COLOR) ?? []) expect(color).toMatch(/^#(?:[0-9a-fA-F]{3}|[0-9a-fA-F]{6})$/);
    }
  });

  it('shows the record text as text', () => {
    expect(doc.body.textContent).toContain(HOSTILE.img);
  });
});
