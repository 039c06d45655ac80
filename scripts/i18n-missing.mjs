// Lists, per language pack, the English keys it lacks (and keys it has that English does not).
// Usage: node scripts/i18n-missing.mjs [lang…] [--texts]
//   --texts  prints each missing key with its English text, grouped by family file.
// Exits 1 when anything is missing, so it can serve as a quick check.
import { readdirSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import ts from 'typescript';

const LOCALES = resolve(import.meta.dirname, '../web/i18n/locales');

async function loadFamily(file) {
  const { outputText } = ts.transpileModule(readFileSync(file, 'utf8'), {
    compilerOptions: { module: ts.ModuleKind.ESNext, target: ts.ScriptTarget.ES2022 },
  });
  return (await import(`data:text/javascript;base64,${Buffer.from(outputText).toString('base64')}`)).default;
}

async function loadPack(lang) {
  const families = {};
  for (const name of readdirSync(join(LOCALES, lang)).sort()) {
    if (!name.endsWith('.ts') || name === 'index.ts' || name.endsWith('.test.ts')) continue;
    families[name.replace(/\.ts$/, '')] = await loadFamily(join(LOCALES, lang, name));
  }
  return families;
}

const args = process.argv.slice(2);
const showTexts = args.includes('--texts');
const wanted = args.filter((a) => !a.startsWith('--'));
const langs = readdirSync(LOCALES, { withFileTypes: true })
  .filter((e) => e.isDirectory() && e.name !== 'en' && (wanted.length === 0 || wanted.includes(e.name)))
  .map((e) => e.name)
  .sort();

const english = await loadPack('en');
const englishKeys = new Map(Object.entries(english).flatMap(([family, table]) => Object.keys(table).map((k) => [k, family])));
let faults = 0;
for (const lang of langs) {
  const pack = await loadPack(lang);
  const have = new Set(Object.values(pack).flatMap((table) => Object.keys(table)));
  const missing = [...englishKeys.keys()].filter((k) => !have.has(k));
  const extra = [...have].filter((k) => !englishKeys.has(k));
  faults += missing.length + extra.length;
  console.log(`${lang}: ${missing.length} missing, ${extra.length} not in English`);
  for (const key of extra) console.log(`  extra ${key}`);
  if (!showTexts) continue;
  for (const key of missing) {
    const family = englishKeys.get(key);
    console.log(`  ${family}.ts ${key}: ${JSON.stringify(english[family][key])}`);
  }
}
process.exit(faults > 0 ? 1 : 0);
