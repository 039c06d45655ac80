/** Gives the name of the plural category a number falls in. */
export type PluralRule = (n: number) => string;

const MILLION = 1_000_000;

// A number "counts as millions" for the languages whose grammar uses a separate form there
// ("1 000 000 de tâches"), but only when it is whole and not 0.
function isMillions(n: number): boolean {
  return n !== 0 && Number.isInteger(n) && n % MILLION === 0;
}

function baseLanguage(tag: string): string {
  return tag.toLowerCase().split(/[-_]/, 1)[0] ?? '';
}

/** The plural rules used when the platform offers none for a tag. */
export function builtInPlural(tag: string): PluralRule {
  const lower = tag.toLowerCase().replace(/_/g, '-');
  const base = baseLanguage(tag);
  if (base === 'ja' || base === 'ko' || base === 'zh' || base === 'vi') return () => 'other';
  if (base === 'fr' || (base === 'pt' && lower !== 'pt-pt')) {
    return (n) => {
      const whole = Math.trunc(Math.abs(n));
      if (whole === 0 || whole === 1) return 'one';
      return isMillions(n) ? 'many' : 'other';
    };
  }
  if (base === 'es' || base === 'it' || lower === 'pt-pt') {
    return (n) => (n === 1 ? 'one' : isMillions(n) ? 'many' : 'other');
  }
  return (n) => (n === 1 ? 'one' : 'other');
}

function platformPlural(tag: string): PluralRule | undefined {
  if (typeof Intl === 'undefined' || typeof Intl.PluralRules !== 'function') return undefined;
  try {
    if (Intl.PluralRules.supportedLocalesOf([tag]).length === 0) return undefined;
    const rules = new Intl.PluralRules(tag);
    return (n) => rules.select(n);
  } catch {
    return undefined;
  }
}

// Building rules is far dearer than choosing a form, and `t` runs for every row of every render.
const cache = new Map<string, PluralRule>();

/** The plural rules of a tag: the platform's when it has them, else the built-in ones. */
export function pluralRulesFor(tag: string): PluralRule {
  let rule = cache.get(tag);
  if (!rule) {
    rule = platformPlural(tag) ?? builtInPlural(tag);
    cache.set(tag, rule);
  }
  return rule;
}
