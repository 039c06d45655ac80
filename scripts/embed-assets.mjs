#!/usr/bin/env node
// Turns the built pages into what the executable embeds:
//   blob.bin    every distinct file body, brotli-compressed, one after another
//   blob.S      pulls blob.bin into read-only data with .incbin (no giant hex arrays to compile)
//   table.cpp   a perfect hash (gperf) from request path to body, the list of paths, the
//               SHA-256 sources of every script file and of inline scripts, and the set's sizes
// Every file below the pages folder is embedded, dot-files included. Identical files share one
// stored body. Compressed bodies are cached by content hash, so a rebuild after a small change of
// the pages compresses only what changed.
//
// Usage: node scripts/embed-assets.mjs --dist web/dist --out build/gen/assets [--gperf gperf]
import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';

function parseArgs(argv) {
  const args = { dist: '', out: '', gperf: 'gperf' };
  for (let i = 0; i < argv.length; i += 2) {
    const key = argv[i].replace(/^--/, '');
    if (!(key in args) || argv[i + 1] === undefined) throw new Error(`unknown or incomplete option ${argv[i]}`);
    args[key] = argv[i + 1];
  }
  if (!args.dist || !args.out) throw new Error('--dist and --out are required');
  return args;
}

/** Every regular file below `root`, as request paths ("/assets/x.js"), sorted. */
function listFiles(root) {
  const found = [];
  const walk = (dir, prefix) => {
    for (const name of readdirSync(dir).sort()) {
      const full = join(dir, name);
      const st = statSync(full);
      if (st.isDirectory()) walk(full, `${prefix}/${name}`);
      else if (st.isFile()) found.push({ path: `${prefix}/${name}`, full });
    }
  };
  walk(root, '');
  return found.sort((a, b) => (a.path < b.path ? -1 : a.path > b.path ? 1 : 0));
}

const sha256 = (bytes) => createHash('sha256').update(bytes);
const hashSource = (bytes) => `'sha256-${sha256(bytes).digest('base64')}'`;

/** Bodies of the inline scripts of an HTML page (script elements without a src attribute). */
function inlineScripts(html) {
  const bodies = [];
  const re = /<script\b([^>]*)>([\s\S]*?)<\/script\s*>/gi;
  for (let m = re.exec(html); m; m = re.exec(html)) {
    if (!/\bsrc\s*=/i.test(m[1]) && m[2].length > 0) bodies.push(m[2]);
  }
  return bodies;
}

function compressCached(raw, key, cacheDir) {
  const cached = join(cacheDir, `${key}.br`);
  if (existsSync(cached)) return readFileSync(cached);
  const packed = brotliCompressSync(raw, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
      [constants.BROTLI_PARAM_SIZE_HINT]: raw.length,
    },
  });
  writeFileSync(cached, packed);
  return packed;
}

/** A C string literal, byte for byte (octal escapes for anything outside printable ASCII). */
function cString(text) {
  let out = '"';
  for (const byte of Buffer.from(text, 'utf8')) {
    const ch = String.fromCharCode(byte);
    if (ch === '"' || ch === '\\') out += `\\${ch}`;
    else if (byte >= 0x20 && byte < 0x7f) out += ch;
    else out += `\\${byte.toString(8).padStart(3, '0')}`;
  }
  return `${out}"`;
}

function main() {
  const args = parseArgs(process.argv.slice(2));
  const dist = resolve(args.dist);
  const out = resolve(args.out);
  const cacheDir = join(out, 'cache');
  mkdirSync(cacheDir, { recursive: true });

  const files = listFiles(dist);
  if (!files.some((f) => f.path === '/index.html')) {
    throw new Error(`${dist} has no index.html: build the pages first (npm run build)`);
  }

  const bodies = new Map(); // content hash -> { offset, size, rawSize }
  const chunks = [];
  let offset = 0;
  let unpacked = 0;
  const entries = [];
  const scriptSources = [];
  for (const file of files) {
    const raw = readFileSync(file.full);
    const key = sha256(raw).digest('hex');
    let body = bodies.get(key);
    if (!body) {
      const packed = compressCached(raw, key, cacheDir);
      body = { offset, size: packed.length, rawSize: raw.length };
      bodies.set(key, body);
      chunks.push(packed);
      offset += packed.length;
      unpacked += raw.length;
    }
    entries.push({ path: file.path, ...body });
    if (/\.m?js$/i.test(file.path)) scriptSources.push(hashSource(raw));
    if (/\.html?$/i.test(file.path)) {
      for (const script of inlineScripts(raw.toString('utf8'))) scriptSources.push(hashSource(Buffer.from(script)));
    }
  }
  if (offset >= 2 ** 32) throw new Error('the embedded set exceeds 4 GiB');
  const hashes = [...new Set(scriptSources)];

  // Drop cached bodies of files that are gone, so the cache does not grow without end.
  for (const name of readdirSync(cacheDir)) {
    if (!bodies.has(name.replace(/\.br$/, ''))) rmSync(join(cacheDir, name));
  }

  const blobPath = join(out, 'blob.bin');
  writeFileSync(blobPath, Buffer.concat(chunks));
  writeFileSync(
    join(out, 'blob.S'),
    [
      '\t.section .rodata',
      '\t.balign 16',
      '\t.globl quorvane_asset_blob',
      '\t.type quorvane_asset_blob, @object',
      'quorvane_asset_blob:',
      `\t.incbin ${JSON.stringify(blobPath)}`,
      '\t.byte 0',
      `\t.size quorvane_asset_blob, ${offset + 1}`,
      '\t.section .note.GNU-stack,"",@progbits',
      '',
    ].join('\n'),
  );

  const gperfInput = [
    '%{',
    '#include <cstddef>',
    '#include <cstdint>',
    '#include <cstring>',
    "// gperf's own code trips these; the table is generated, so they say nothing about our code.",
    '#pragma GCC diagnostic ignored "-Wunused-parameter"',
    '#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"',
    '#pragma GCC diagnostic ignored "-Wmissing-field-initializers"',
    '%}',
    '%language=C++',
    '%define class-name AssetHash',
    '%define lookup-function-name find',
    '%struct-type',
    '%readonly-tables',
    '%compare-lengths',
    'struct AssetRecord { const char* name; std::uint32_t offset; std::uint32_t size; std::uint32_t raw_size; };',
    '%%',
    ...entries.map((e) => `${cString(e.path)}, ${e.offset}, ${e.size}, ${e.rawSize}`),
    '%%',
    'namespace {',
    'const char* const asset_paths[] = {',
    ...entries.map((e) => `    ${cString(e.path)},`),
    '};',
    'const char* const script_hashes[] = {',
    ...hashes.map((h) => `    ${cString(h)},`),
    '    nullptr,',
    '};',
    '}  // namespace',
    '',
    'extern "C" {',
    'bool quorvane_asset_find(const char* path, std::size_t length, std::uint32_t* offset, std::uint32_t* size,',
    '                         std::uint32_t* raw_size) {',
    '    const AssetRecord* r = AssetHash::find(path, length);',
    '    // gperf compares with strncmp; a path with a NUL inside must not match a shorter name.',
    '    if (r == nullptr || std::strlen(r->name) != length || std::memcmp(r->name, path, length) != 0)',
    '        return false;',
    '    *offset = r->offset;',
    '    *size = r->size;',
    '    *raw_size = r->raw_size;',
    '    return true;',
    '}',
    `std::size_t quorvane_asset_count() { return ${entries.length}; }`,
    'const char* quorvane_asset_path(std::size_t i) { return i < quorvane_asset_count() ? asset_paths[i] : nullptr; }',
    `std::size_t quorvane_script_hash_count() { return ${hashes.length}; }`,
    'const char* quorvane_script_hash(std::size_t i) { return i < quorvane_script_hash_count() ? script_hashes[i] : nullptr; }',
    `std::size_t quorvane_asset_compressed_size() { return ${offset}; }`,
    `std::size_t quorvane_asset_unpacked_size() { return ${unpacked}; }`,
    '}',
    '',
  ].join('\n');
  const gperfPath = join(out, 'table.gperf');
  writeFileSync(gperfPath, gperfInput);
  const table = execFileSync(args.gperf, [gperfPath], { maxBuffer: 1 << 30 });
  writeFileSync(join(out, 'table.cpp'), table);
}

try {
  main();
} catch (err) {
  console.error(`embed-assets: ${err instanceof Error ? err.message : String(err)}`);
  process.exit(1);
}
