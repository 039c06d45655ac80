/** "#Deep  Work " → "deep-work". */
export function normalizeTagName(name: string): string {
  return String(name ?? '')
    .trim()
    .replace(/^#/, '')
    .toLowerCase()
    .replace(/\s+/g, '-');
}

/** Classic edit distance over UTF-16 code units. */
export function levenshtein(a: string, b: string): number {
  if (a === b) return 0;
  if (a.length === 0) return b.length;
  if (b.length === 0) return a.length;
  let prev = new Array<number>(b.length + 1);
  let cur = new Array<number>(b.length + 1);
  for (let j = 0; j <= b.length; j++) prev[j] = j;
  for (let i = 1; i <= a.length; i++) {
    cur[0] = i;
    const ca = a.charCodeAt(i - 1);
    for (let j = 1; j <= b.length; j++) {
      const cost = ca === b.charCodeAt(j - 1) ? 0 : 1;
      cur[j] = Math.min(prev[j]! + 1, cur[j - 1]! + 1, prev[j - 1]! + cost);
    }
    [prev, cur] = [cur, prev];
  }
  return prev[b.length]!;
}

/** Maps a typed tag to an existing one when it is plainly meant, else gives the new normalised name. */
export function resolveTagName(typed: string, existing: readonly string[]): string {
  const name = normalizeTagName(typed);
  if (name === '') return '';
  if (existing.includes(name)) return name;
  if (name.length < 4) return name;
  const starts = existing.filter((e) => e.startsWith(name));
  if (starts.length === 1) return starts[0]!;
  const maxDistance = name.length <= 7 ? 1 : 2;
  const near = existing
    .map((e) => ({ e, d: levenshtein(name, e) }))
    .filter((x) => x.d <= maxDistance)
    .sort((x, y) => x.d - y.d || x.e.length - y.e.length);
  const [first, second] = near;
  if (first && (!second || first.d < second.d)) return first.e;
  return name;
}

/** Existing tag names ranked against typed text: equal, prefix, contains, then near misses. */
export function suggestTags(typed: string, names: readonly string[], limit = 6): string[] {
  const q = normalizeTagName(typed);
  const unique = [...new Set(names.map(normalizeTagName).filter((n) => n !== ''))];
  if (q === '') return unique.slice(0, limit);
  const ranked: { name: string; rank: number }[] = [];
  for (const name of unique) {
    let rank: number;
    if (name === q) rank = 0;
    else if (name.startsWith(q)) rank = 1;
    else if (name.includes(q)) rank = 2;
    else {
      const d = levenshtein(q, name);
      if (d > Math.max(1, Math.floor(q.length / 4))) continue;
      rank = 3 + d;
    }
    ranked.push({ name, rank });
  }
  ranked.sort((a, b) => a.rank - b.rank || a.name.length - b.name.length || a.name.localeCompare(b.name));
  return ranked.slice(0, limit).map((r) => r.name);
}
