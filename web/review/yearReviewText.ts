// The year review's words and its exported forms: Markdown and a printable page.
import { formatNumber, t } from '../i18n';
import { MONTH_LONG, formatDateShort, toDateStr } from '../model';
import { safeFileName } from '../sharing';
import { DEFAULT_ACCENT, DEFAULT_ICON, PRODUCT_NAME, escapeHtml, exportPage, exportedOn, safeColor, shownName, type ReviewExportOptions } from './exportText';
import type { YearReview } from './yearReview';

export function yearReviewTitle(review: Pick<YearReview, 'year'>): string {
  return t('yearReview.title', { year: review.year });
}

export function yearReviewFileName(review: Pick<YearReview, 'year'>, extension: string): string {
  return safeFileName(`quorvane-year-review-${review.year}.${extension}`, `year-review.${extension}`);
}

/** The congratulations for the bucket-list items ticked off in the year; null with none. */
export function bucketCongrats(review: Pick<YearReview, 'year' | 'bucket'>): { title: string; body: string } | null {
  const items = review.bucket;
  if (items.length === 0) return null;
  const title = items.length > 1 ? `${t('yearReview.bucketCongratsTitle')} · ${items.length}` : t('yearReview.bucketCongratsTitle');
  const body = items.length === 1 ? t('yearReview.bucketCongratsOne', { year: review.year, name: items[0]!.name }) : t('yearReview.bucketCongratsMany', { year: review.year, count: items.length });
  return { title, body };
}

export function yearStats(review: YearReview): { label: string; value: string }[] {
  return [
    { label: t('yearReview.stat.tasks'), value: formatNumber(review.tasks.completed) },
    { label: t('yearReview.stat.focusHours'), value: formatNumber(Math.round(review.focus.minutes / 60)) },
    { label: t('yearReview.stat.checkIns'), value: formatNumber(review.habits.checkIns) },
    { label: t('yearReview.stat.xp'), value: `+${formatNumber(review.xpEarned)}` },
  ];
}

export function yearFootnote(review: Pick<YearReview, 'busiestMonth'>): string {
  const month = review.busiestMonth ? t('yearReview.busiestMonthNote', { month: MONTH_LONG[review.busiestMonth.month] ?? '' }) : '';
  return month + t('yearReview.computedHere');
}

const curly = (text: string) => `“${text}”`;
const journalText = (text: string) => text.trim().replace(/\r?\n/g, '  \n  ');
const dayOf = (instant: number, now: number) => formatDateShort(toDateStr(instant), now);

export function yearReviewMarkdown(review: YearReview, now: number, options: ReviewExportOptions): string {
  const out = [`# ${yearReviewTitle(review)}`, ''];
  const name = shownName(options);
  if (name) out.push(`**${name}**`, '');
  out.push(review.headline, '');
  if (review.inProgress) out.push(`_${t('yearReview.inProgressNote')}_`, '');
  out.push('| | |', '|---|---|');
  for (const stat of yearStats(review)) out.push(`| ${stat.label} | ${stat.value} |`);
  out.push('');
  if (review.highlights.length > 0) {
    out.push(`## ${t('yearReview.storyOf', { year: review.year })}`);
    for (const line of review.highlights) out.push(`- ${line}`);
    out.push('');
  }
  if (review.goals.length > 0) {
    out.push(`## ${t('yearReview.resolutions')} · ${review.goals.length}`);
    for (const g of review.goals) out.push(`- [${g.finished ? 'x' : ' '}] ${g.goal.icon} ${g.goal.title} — ${g.progressText}`);
    out.push('');
  }
  const congrats = bucketCongrats(review);
  if (congrats) {
    out.push(`## ${congrats.title}`, congrats.body);
    for (const item of review.bucket) out.push(`- ${item.icon} **${item.name}** · ${dayOf(item.doneAt, now)}${item.memory ? ` — ${curly(item.memory)}` : ''}`);
    out.push('');
  }
  if (review.lines.length > 0) {
    out.push(`## ${t('yearReview.journal')} · ${review.lines.length}`);
    for (const note of review.lines) out.push(`- ${formatDateShort(note.date, now)} — ${journalText(note.text)}`);
    out.push('');
  }
  if (review.topLists.length > 0 || review.topTags.length > 0) {
    out.push(`## ${t('yearReview.whereTheWorkWent')}`);
    for (const list of review.topLists) out.push(`- ${list.name} · ${formatNumber(list.completed)}`);
    for (const tag of review.topTags) out.push(`- #${tag.tag} · ${formatNumber(tag.completed)}`);
    out.push('');
  }
  out.push(yearFootnote(review), '', '---', '', exportedOn(now), '');
  return out.join('\n');
}

const YEAR_STYLE = (accent: string) => `h1{font-size:34px}.headline{font-size:18px;margin:6px 0}
.stats{display:grid;grid-template-columns:repeat(4,1fr);gap:10px;margin:18px 0}
.stat{border:1px solid #e5e7eb;border-radius:12px;padding:10px 12px}.stat .value{font-size:36px;color:${accent};font-variant-numeric:tabular-nums;line-height:1.2}
.story{display:grid;grid-template-columns:1fr 1fr;gap:10px}.card{border:1px solid #e5e7eb;border-radius:14px;padding:12px 14px;break-inside:avoid}
.card.first{grid-column:1 / span 2;font-size:20px;font-weight:600;border-color:${accent}}
.lines li{padding:8px 12px;border-top:1px solid #eef0f3}.lines li:first-child{border-top:0}
.bar{height:6px;border-radius:3px;background:#eef0f3;margin-top:6px;overflow:hidden}.bar span{display:block;height:100%}
.hint{font-size:12px;color:#6b7280}.hint.done{color:${accent}}
.bucket{border:2px solid ${accent};border-radius:14px;padding:12px 14px}.bucket .body{font-size:16px;font-weight:600}.memory{font-style:italic;color:#4b5563}
.journal{white-space:pre-line}
.chips{display:flex;flex-wrap:wrap;gap:8px}.chip{border:1px solid #e5e7eb;border-radius:999px;padding:4px 12px}.dot{display:inline-block;width:9px;height:9px;border-radius:50%;margin-right:6px}
.foot{font-size:13px;color:#6b7280;margin-top:22px}`;

export function yearReviewHtml(review: YearReview, now: number, options: ReviewExportOptions): string {
  const e = escapeHtml;
  const icon = options.icon ?? DEFAULT_ICON;
  const accent = safeColor(options.accent, safeColor(icon.top, DEFAULT_ACCENT));
  const stats = yearStats(review)
    .map((s) => `<div class="stat"><div class="value">${e(s.value)}</div><div class="muted">${e(s.label)}</div></div>`)
    .join('');
  const parts: string[] = [`<h1>${e(yearReviewTitle(review))}</h1>`, `<p class="headline">${e(review.headline)}</p>`];
  if (review.inProgress) parts.push(`<p class="muted">${e(t('yearReview.inProgressNote'))}</p>`);
  parts.push(`<div class="stats">${stats}</div>`);
  if (review.highlights.length > 0)
    parts.push(
      `<section><h2>${e(t('yearReview.storyOf', { year: review.year }))}</h2><div class="story">${review.highlights
        .map((line, i) => `<div class="card${i === 0 ? ' first' : ''}">${e(line)}</div>`)
        .join('')}</div></section>`,
    );
  if (review.goals.length > 0)
    parts.push(
      `<section><h2>${e(t('yearReview.resolutions'))}<span class="muted"> · ${review.goals.length}</span></h2><ul class="lines">${review.goals
        .map((g) => {
          const color = safeColor(g.goal.color, accent);
          const width = Math.round(Math.min(1, Math.max(0, g.fraction)) * 100);
          return `<li><div>${e(`${g.goal.icon} ${g.goal.title}`)}</div><div class="bar"><span style="width:${width}%;background:${color}"></span></div><div class="hint${g.finished ? ' done' : ''}">${e(g.progressText)}</div></li>`;
        })
        .join('')}</ul></section>`,
    );
  const congrats = bucketCongrats(review);
  if (congrats)
    parts.push(
      `<section class="bucket"><h2>${e(congrats.title)}</h2><p class="body">${e(congrats.body)}</p>${review.bucket
        .map(
          (item) =>
            `<p>${e(item.icon)} <b>${e(item.name)}</b> <span class="muted">· ${e(dayOf(item.doneAt, now))}</span>${item.memory ? `<br><span class="memory">${e(curly(item.memory))}</span>` : ''}</p>`,
        )
        .join('')}</section>`,
    );
  if (review.lines.length > 0)
    parts.push(
      `<section><h2>${e(t('yearReview.journal'))}<span class="muted"> · ${review.lines.length}</span></h2><ul class="lines">${review.lines
        .map((n) => `<li><span class="muted">${e(formatDateShort(n.date, now))}</span><div class="journal">${e(n.text.trim())}</div></li>`)
        .join('')}</ul></section>`,
    );
  if (review.topLists.length > 0 || review.topTags.length > 0)
    parts.push(
      `<section><h2>${e(t('yearReview.whereTheWorkWent'))}</h2><div class="chips">${[
        ...review.topLists.map((l) => `<span class="chip"><span class="dot" style="background:${safeColor(l.color, accent)}"></span>${e(l.name)} · ${e(formatNumber(l.completed))}</span>`),
        ...review.topTags.map((tag) => `<span class="chip">#${e(tag.tag)} · ${e(formatNumber(tag.completed))}</span>`),
      ].join('')}</div></section>`,
    );
  parts.push(`<p class="foot">${e(yearFootnote(review))}</p>`, `<footer>${e(exportedOn(now))}</footer>`);
  return exportPage({
    lang: 'en',
    title: `${PRODUCT_NAME} · ${yearReviewTitle(review)}`,
    accent,
    icon,
    name: shownName(options),
    style: YEAR_STYLE(accent),
    body: parts.join('\n'),
  });
}
