// The exported forms of a review: its sections, Markdown and a printable, self-contained page.
import { getLocale, t } from '../i18n';
import { PRODUCT_NAME, formatDue, formatDuration, formatWeekdayDate, formatDateLong, toDateStr, todayStr, type ReviewExport, type ReviewSection as SectionKey } from '../model';
import { habitMet, type Review } from './compute';
import { reviewReaders } from './readers';

export { PRODUCT_NAME };

export interface ReviewLine {
  readonly text: string;
  readonly hint?: string;
  readonly sub?: string;
  readonly done?: boolean;
  /** The open task a tidy-up line stands for, which the page offers to finish or delete. */
  readonly taskId?: string;
  /** How far a resolution has come (0..1) and its colour, drawn as a bar on the page. */
  readonly bar?: { readonly fraction: number; readonly color: string };
}

export interface ReviewSection {
  readonly key: SectionKey;
  readonly title: string;
  readonly count?: number;
  readonly note?: string;
  readonly lines: readonly ReviewLine[];
  readonly empty?: string;
}

export interface ReviewExportOptions {
  /** The signed-in person's name, or null. */
  readonly name: string | null;
  readonly export: ReviewExport;
  /** The accent of the page; a colour of the chosen app icon otherwise. */
  readonly accent?: string;
  readonly icon?: { readonly top: string; readonly bottom: string; readonly fg: string };
}

const SECTION_LABEL: Readonly<Record<SectionKey, string>> = {
  habits: 'review.section.habits',
  resolutions: 'review.section.resolutions',
  targets: 'review.section.targets',
  progress: 'review.section.progress',
  completed: 'review.section.completed',
  estimates: 'review.section.estimates',
  lines: 'review.section.lines',
  deadlines: 'review.section.deadlines',
  deadlinesAhead: 'review.section.deadlinesAhead',
  slipping: 'review.section.slipping',
  overdue: 'review.section.overdue',
  unscheduled: 'review.section.unscheduled',
  stale: 'review.section.stale',
  upcoming: 'review.section.upcoming',
};

export function reviewSectionLabel(key: SectionKey): string {
  return t(SECTION_LABEL[key]);
}

export function reviewTitle(review: Pick<Review, 'period'>): string {
  return t(review.period === 'month' ? 'review.monthlyReview' : 'review.weeklyReview');
}

function whenText(review: Pick<Review, 'period'>): string {
  return t(review.period === 'month' ? 'review.lastMonth' : 'review.lastWeek');
}

function squeeze(text: string): string {
  return text.replace(/\s+/g, ' ').trim();
}

/** "+50 pages · 200 of 500"; money in the language's form, which carries the symbol in place of the unit word. */
export function progressLine(p: Review['progress'][number]): string {
  const { amountNumber, amountUnit } = reviewReaders();
  return squeeze(t('review.progressLine', { made: amountNumber(p.made, p.unit), unit: amountUnit(p.made, p.unit), done: amountNumber(p.done, p.unit), total: amountNumber(p.total, p.unit) }));
}

/** "200 of 500 pages"; money in the language's form, as in the progress line. */
function targetHint(done: number, total: number, unit: string): string {
  const { amountNumber, amountUnit } = reviewReaders();
  return squeeze(t('review.targetOf', { done: amountNumber(done, unit), total: amountNumber(total, unit), unit: amountUnit(total, unit) }));
}

export function completedHint(review: Review, task: Review['completed'][number]): string {
  const parts = [formatDateLong(toDateStr(task.completedAt!))];
  const spent = review.timeSpent.get(task.id) ?? 0;
  if (spent > 0) parts.push(t('review.spent', { duration: formatDuration(spent) }));
  if ((task.durationMinutes ?? 0) > 0) parts.push(t('review.estimated', { duration: formatDuration(task.durationMinutes!) }));
  if (task.deadline) parts.push(t('review.deadline', { due: formatDue(task.deadline) }));
  return parts.join(' · ');
}

/** Every section of a review in export order; the always-present ones even when empty. */
export function reviewSections(review: Review): ReviewSection[] {
  const out: ReviewSection[] = [];
  const met = review.habits.filter(habitMet).length;
  if (review.habits.length > 0)
    out.push({
      key: 'habits',
      title: reviewSectionLabel('habits'),
      note: t('review.habitsMet', { met, count: review.habits.length }),
      lines: review.habits.map((h) => ({ text: `${h.habit.icon} ${h.habit.name}`, hint: t('review.daysOf', { done: h.done, due: h.due }), done: habitMet(h) })),
    });
  if (review.goals.length > 0)
    out.push({
      key: 'resolutions',
      title: reviewSectionLabel('resolutions'),
      lines: review.goals.map((g) => ({
        text: `${g.goal.icon} ${g.goal.title}`,
        hint: g.progressText,
        sub: g.pace ? `${g.message} ${g.pace}.` : g.message,
        done: g.status !== 'behind',
        bar: { fraction: Math.min(1, Math.max(0, g.progress.fraction)), color: g.goal.color },
      })),
    });
  if (review.targets.length > 0)
    out.push({
      key: 'targets',
      title: reviewSectionLabel('targets'),
      lines: review.targets.map((r) => ({
        text: r.task.title,
        hint: targetHint(r.progress.done, r.progress.total, r.task.targetUnit ?? ''),
        sub: r.message,
      })),
    });
  if (review.progress.length > 0)
    out.push({
      key: 'progress',
      title: reviewSectionLabel('progress'),
      count: review.progress.length,
      note: t('review.progressNote'),
      lines: review.progress.map((p) => ({ text: p.icon ? `${p.icon} ${p.title}` : p.title, hint: progressLine(p) })),
    });
  out.push({
    key: 'completed',
    title: reviewSectionLabel('completed'),
    count: review.completed.length,
    lines: review.completed.map((task) => ({ text: task.title, done: true, hint: completedHint(review, task) })),
    empty: t('review.noTasksCompleted', { when: whenText(review) }),
  });
  if (review.estimates)
    out.push({
      key: 'estimates',
      title: reviewSectionLabel('estimates'),
      note: review.estimates.sentence,
      lines: review.estimates.overruns.map((o) => ({ text: o.task.title, hint: t('review.overrun', { estimate: formatDuration(o.estimate), spent: formatDuration(o.spent) }) })),
    });
  if (review.lines.length > 0)
    out.push({ key: 'lines', title: reviewSectionLabel('lines'), lines: review.lines.map((n) => ({ text: n.text.trim().split(/\r?\n/).join(' / '), hint: formatWeekdayDate(n.date) })) });
  if (review.deadlines.length > 0)
    out.push({
      key: 'deadlines',
      title: reviewSectionLabel('deadlines'),
      count: review.deadlines.length,
      lines: review.deadlines.map((d) => ({ text: d.task.title, sub: t('review.deadlineRisk', { days: t('review.daysLate', { count: d.pace.lateBy ?? 0 }), perDay: d.pace.perDay ?? 0 }) })),
    });
  if (review.slipping.length > 0)
    out.push({
      key: 'slipping',
      title: reviewSectionLabel('slipping'),
      count: review.slipping.length,
      note: t('review.slippingNote'),
      lines: review.slipping.map((task) => ({ text: task.title, hint: t('review.postponed', { count: task.postponeCount }) })),
    });
  out.push({
    key: 'overdue',
    title: reviewSectionLabel('overdue'),
    count: review.overdue.length,
    lines: review.overdue.map((task) => ({ text: task.title, hint: formatDue(task.due), taskId: task.id })),
    empty: t('review.nothingOverdueNice'),
  });
  out.push({
    key: 'unscheduled',
    title: reviewSectionLabel('unscheduled'),
    count: review.unscheduled.length,
    note: t('review.unscheduledNote'),
    lines: review.unscheduled.map((task) => ({ text: task.title, taskId: task.id })),
  });
  if (review.stale.length > 0)
    out.push({
      key: 'stale',
      title: reviewSectionLabel('stale'),
      count: review.stale.length,
      lines: review.stale.map((task) => ({ text: task.title, hint: task.due ? formatDue(task.due) : undefined, taskId: task.id })),
    });
  out.push({
    key: 'upcoming',
    title: reviewSectionLabel('upcoming'),
    count: review.upcoming.length,
    lines: review.upcoming.map((task) => ({ text: task.title, hint: formatDue(task.due) })),
    empty: t('review.nothingUpcoming'),
  });
  if (review.deadlinesAhead.length > 0)
    out.push({
      key: 'deadlinesAhead',
      title: reviewSectionLabel('deadlinesAhead'),
      count: review.deadlinesAhead.length,
      lines: review.deadlinesAhead.map((task) => ({ text: task.title, hint: task.deadline ? formatDue(task.deadline) : undefined })),
    });
  return out;
}

function exportedSections(review: Review, options: ReviewExportOptions): ReviewSection[] {
  return reviewSections(review).filter((s) => options.export.sections[s.key] !== false);
}

export function reviewStats(review: Review, options: Pick<ReviewExportOptions, 'export'>): { label: string; value: string }[] {
  const met = review.habits.filter(habitMet).length;
  const stats = [{ label: t('review.stat.completed'), value: String(review.completed.length) }];
  if (options.export.xp) stats.push({ label: t('review.stat.xp'), value: `+${review.xpEarned}` });
  stats.push({ label: t('review.stat.focus'), value: String(review.focusMinutes) });
  stats.push({ label: t('review.stat.habits'), value: review.habits.length > 0 ? `${met}/${review.habits.length}` : '–' });
  return stats;
}

export function bestDaySentence(review: Review): string | null {
  if (!review.bestDay) return null;
  return t('review.bestDay', { date: formatWeekdayDate(review.bestDay.date), tasks: t('review.tasks', { count: review.bestDay.completed }), streak: t('review.days', { count: review.streak }) });
}

export function shownName(options: ReviewExportOptions): string | null {
  const name = options.name?.trim() ?? '';
  return options.export.name && name !== '' ? name : null;
}

function rangeText(review: Review): string {
  return `${formatWeekdayDate(review.window.from)} – ${formatWeekdayDate(review.window.to)}`;
}

export function exportedOn(now: number): string {
  return t('review.exportedOn', { product: PRODUCT_NAME, date: formatDateLong(todayStr(now), now) });
}

export function reviewMarkdown(review: Review, now: number, options: ReviewExportOptions): string {
  const out = [`# ${reviewTitle(review)} · ${rangeText(review)}`, ''];
  const name = shownName(options);
  if (name) out.push(`**${name}**`, '');
  out.push(review.headline, '', '| | |', '|---|---|');
  for (const stat of reviewStats(review, options)) out.push(`| ${stat.label} | ${stat.value} |`);
  out.push('');
  const best = bestDaySentence(review);
  if (best) out.push(best, '');
  for (const section of exportedSections(review, options)) {
    const tail = section.count !== undefined ? ` · ${section.count}` : section.note ? ` · ${section.note}` : '';
    out.push(`## ${section.title}${tail}`, '');
    if (section.count !== undefined && section.note) out.push(`_${section.note}_`, '');
    if (section.lines.length === 0) {
      if (section.empty) out.push(`_${section.empty}_`, '');
      continue;
    }
    for (const line of section.lines) {
      const mark = line.done === undefined ? '-' : line.done ? '- [x]' : '- [ ]';
      out.push(`${mark} ${line.text}${line.hint ? ` — ${line.hint}` : ''}`);
      if (line.sub) out.push(`  ${line.sub}`);
    }
    out.push('');
  }
  out.push('---', '', exportedOn(now), '');
  return out.join('\n');
}

export function escapeHtml(text: string): string {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

const HEX_COLOR = /^#(?:[0-9a-f]{3}|[0-9a-f]{6})$/i;
export const DEFAULT_ACCENT = '#4f46e5';

/** A colour from a record enters a page only as #rgb or #rrggbb; anything else takes the fallback. */
export function safeColor(color: unknown, fallback: string): string {
  return typeof color === 'string' && HEX_COLOR.test(color) ? color : fallback;
}

// The default app icon's colours, for a page made before the icon in use is known.
export const DEFAULT_ICON = { top: '#3b82f6', bottom: '#2563eb', fg: '#ffffff' };

export function logoSvg(icon: { top: string; bottom: string; fg: string } = DEFAULT_ICON, size = 28): string {
  const top = safeColor(icon.top, DEFAULT_ICON.top);
  const bottom = safeColor(icon.bottom, DEFAULT_ICON.bottom);
  const fg = safeColor(icon.fg, DEFAULT_ICON.fg);
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${size}" height="${size}" viewBox="0 0 100 100"><defs><linearGradient id="qv-logo" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient></defs><rect width="100" height="100" rx="24" fill="url(#qv-logo)"/><line x1="22" y1="72" x2="78" y2="72" stroke="${fg}" stroke-width="10" stroke-linecap="round" opacity="0.7"/><polyline points="30,48 45,62 72,32" fill="none" stroke="${fg}" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/></svg>`;
}

export function reviewHtml(review: Review, now: number, options: ReviewExportOptions): string {
  const icon = options.icon ?? DEFAULT_ICON;
  const accent = safeColor(options.accent, safeColor(icon.top, DEFAULT_ACCENT));
  const name = shownName(options);
  const stats = reviewStats(review, options);
  const best = bestDaySentence(review);
  const e = escapeHtml;
  const sections = exportedSections(review, options)
    .map((section) => {
      const tail = section.count !== undefined ? ` · ${section.count}` : section.note ? ` · ${e(section.note)}` : '';
      const note = section.count !== undefined && section.note ? `<p class="muted">${e(section.note)}</p>` : '';
      const body =
        section.lines.length === 0
          ? section.empty
            ? `<p class="muted">${e(section.empty)}</p>`
            : ''
          : `<ul class="lines">${section.lines
              .map((line) => {
                const box = line.done === undefined ? '' : `<span class="box${line.done ? ' done' : ''}">${line.done ? '✓' : ''}</span>`;
                const sub = line.sub ? `<div class="sub">${e(line.sub)}</div>` : '';
                const hint = line.hint ? `<span class="hint">${e(line.hint)}</span>` : '';
                return `<li>${box}<div class="text">${e(line.text)}${sub}</div>${hint}</li>`;
              })
              .join('')}</ul>`;
      return `<section><h2>${e(section.title)}<span class="muted">${tail}</span></h2>${note}${body}</section>`;
    })
    .join('');
  const title = [PRODUCT_NAME, reviewTitle(review), rangeText(review)].join(' · ');
  const style = `h1{font-size:26px;margin:16px 0 2px}.range{color:#6b7280}
.stats{display:grid;grid-template-columns:repeat(${stats.length},1fr);gap:10px;margin:18px 0}
.stat{border:1px solid #e5e7eb;border-radius:12px;padding:10px 12px}.stat .value{font-size:24px;color:${accent}}
.lines li{display:flex;gap:10px;align-items:flex-start;padding:8px 12px;border-top:1px solid #eef0f3}.lines li:first-child{border-top:0}
.text{flex:1}.sub{font-size:12px;color:#6b7280}.hint{font-size:12px;color:#6b7280;white-space:nowrap}`;
  const body = `<h1>${e(reviewTitle(review))}</h1><div class="range">${e(rangeText(review))}</div>
<p>${e(review.headline)}</p>
<div class="stats">${stats.map((s) => `<div class="stat"><div class="value">${e(s.value)}</div><div class="muted">${e(s.label)}</div></div>`).join('')}</div>
${best ? `<p>${e(best)}</p>` : ''}${sections}
<footer>${e(exportedOn(now))}</footer>`;
  return exportPage({ lang: getLocale(), title, accent, icon, name, style, body });
}

export interface ExportPage {
  readonly lang: string;
  readonly title: string;
  /** Already checked with `safeColor`. */
  readonly accent: string;
  readonly icon?: { readonly top: string; readonly bottom: string; readonly fg: string };
  /** Shown top right of the brand line; escaped here. */
  readonly name?: string | null;
  /** The page's own rules after the base style sheet; built from fixed text and checked colours only. */
  readonly style: string;
  /** Already escaped markup. */
  readonly body: string;
}

/**
 * The frame every printable export shares: the base style sheet, the brand line, then the body.
 * Sections are kept whole on a page, except those holding lists or cards: a list can run longer
 * than a page, and kept whole it would leave the page before it empty; those break between rows,
 * never between the heading (and the note under it) and the first row.
 */
export function exportPage(page: ExportPage): string {
  const e = escapeHtml;
  return `<!doctype html>
<html lang="${e(page.lang)}"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1"><title>${e(page.title)}</title>
<style>
@page{margin:18mm 16mm}
*{-webkit-print-color-adjust:exact;print-color-adjust:exact}
body{font:14px/1.5 system-ui,-apple-system,"Segoe UI",Roboto,sans-serif;color:#17181c;background:#fff;padding:32px 36px;max-width:760px;margin:0 auto}
@media print{body{padding:0;max-width:none}}
.brand{display:flex;align-items:center;gap:8px}.brand b{font-weight:700}.brand .name{margin-left:auto;color:#6b7280}
h1{font-size:26px;margin:16px 0 2px}.muted{color:#6b7280}
section{break-inside:avoid;page-break-inside:avoid;margin-top:22px}
section:has(>.lines,>.items,>.story){break-inside:auto;page-break-inside:auto}li,.card{break-inside:avoid;page-break-inside:avoid}
h2{font-size:12px;text-transform:uppercase;letter-spacing:.06em;margin:0 0 8px;break-after:avoid;page-break-after:avoid}
section:has(>.lines,>.items,>.story)>h2+p{break-after:avoid;page-break-after:avoid}
.lines{list-style:none;margin:0;padding:0;border:1px solid #e5e7eb;border-radius:12px;-webkit-box-decoration-break:clone;box-decoration-break:clone}
.box{flex:none;width:16px;height:16px;border:1.5px solid ${page.accent};border-radius:4px;font-size:11px;line-height:16px;text-align:center;color:#fff}.box.done{background:${page.accent}}
footer{margin-top:28px;font-size:12px;color:#9ca3af}
${page.style}
</style></head><body>
<div class="brand">${logoSvg(page.icon ?? DEFAULT_ICON)}<b>${PRODUCT_NAME}</b>${page.name ? `<span class="name">${e(page.name)}</span>` : ''}</div>
${page.body}
</body></html>
`;
}
