// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { noteChecklist, notesPlainText, notesPreview, parseInline, parseNotes, safeNoteHref, titleParts, toggleNoteCheckbox, type InlineNode } from './markdown';

const txt = (text: string): InlineNode => ({ type: 'text', text });

describe('parseNotes', () => {
  it('builds blocks in text order', () => {
    const notes = [
      '# Title ##',
      'first line',
      'second line',
      '',
      '> quoted',
      '>more',
      '---',
      '```js',
      'const a = 1;',
      '',
      '```',
      '- [x] done',
      '  * [ ] open',
      '\t+ [y] plain',
      '3) three',
      '4. four',
      '- back to bullets',
      '#### not a heading',
    ].join('\r\n');
    expect(parseNotes(notes)).toEqual([
      { type: 'heading', level: 1, inline: [txt('Title')] },
      { type: 'paragraph', inline: [txt('first line\nsecond line')] },
      { type: 'quote', inline: [txt('quoted\nmore')] },
      { type: 'rule' },
      { type: 'code', text: 'const a = 1;\n' },
      {
        type: 'list',
        ordered: false,
        start: 1,
        items: [
          { inline: [txt('done')], checked: true, line: 11, depth: 0 },
          { inline: [txt('open')], checked: false, line: 12, depth: 1 },
          { inline: [txt('[y] plain')], checked: null, line: 13, depth: 1 },
        ],
      },
      {
        type: 'list',
        ordered: true,
        start: 3,
        items: [
          { inline: [txt('three')], checked: null, line: 14, depth: 0 },
          { inline: [txt('four')], checked: null, line: 15, depth: 0 },
        ],
      },
      { type: 'list', ordered: false, start: 1, items: [{ inline: [txt('back to bullets')], checked: null, line: 16, depth: 0 }] },
      { type: 'paragraph', inline: [txt('#### not a heading')] },
    ]);
  });

  it.each<[string, string]>([
    ['* * *', 'rule'],
    ['___', 'rule'],
    ['-*-', 'paragraph'],
    ['-', 'paragraph'],
    ['1.x', 'paragraph'],
    ['1234567890. ten digits', 'paragraph'],
  ])('%j is a %s', (line, type) => expect(parseNotes(line)[0]!.type).toBe(type));

  it('keeps an unclosed fence to the end as code', () => {
    expect(parseNotes('a\n```\nb\nc')).toEqual([
      { type: 'paragraph', inline: [txt('a')] },
      { type: 'code', text: 'b\nc' },
    ]);
  });

  it('ends a quote at an ordinary line', () => {
    expect(parseNotes('> q\nplain').map((b) => b.type)).toEqual(['quote', 'paragraph']);
  });
});

describe('parseInline', () => {
  it.each<[string, InlineNode[]]>([
    ['a `code` b', [txt('a '), { type: 'code', text: 'code' }, txt(' b')]],
    ['``', [txt('``')]],
    ['**bold** and ~~gone~~', [{ type: 'bold', children: [txt('bold')] }, txt(' and '), { type: 'strike', children: [txt('gone')] }]],
    ['** not bold**', [txt('** not bold**')]],
    ['*it* _it_', [{ type: 'italic', children: [txt('it')] }, txt(' '), { type: 'italic', children: [txt('it')] }]],
    ['snake_case_name', [txt('snake_case_name')]],
    ['2 * 3 * 4', [txt('2 * 3 * 4')]],
    ['**a *b* c**', [{ type: 'bold', children: [txt('a '), { type: 'italic', children: [txt('b')] }, txt(' c')] }]],
    ['[site](https://x.org/a_(b))', [{ type: 'link', href: 'https://x.org/a_(b)', children: [txt('site')] }]],
    ['[**b**](http://x.org)', [{ type: 'link', href: 'http://x.org', children: [{ type: 'bold', children: [txt('b')] }] }]],
    ['[click](javascript:alert(1))', [txt('click')]],
    ['[x](data:text/html,hi)', [txt('x')]],
    ['[rel](/etc/passwd)', [txt('rel')]],
    ['[a](b c)', [txt('[a](b c)')]],
    ['see https://x.org/p.', [txt('see '), { type: 'link', href: 'https://x.org/p', children: [txt('https://x.org/p')] }, txt('.')]],
    ['(www.x.org)', [txt('('), { type: 'link', href: 'https://www.x.org', children: [txt('www.x.org')] }, txt(')')]],
    ['www.nodot', [txt('www.nodot')]],
    ['mail mailto:a@b.c!', [txt('mail '), { type: 'link', href: 'mailto:a@b.c', children: [txt('mailto:a@b.c')] }, txt('!')]],
    ['mailto:nobody', [txt('mailto:nobody')]],
    ['xhttp://x.org', [txt('xhttp://x.org')]],
  ])('%j', (input, nodes) => expect(parseInline(input)).toEqual(nodes));
});

describe('safeNoteHref', () => {
  it.each<[string, string | null]>([
    ['  https://x.org/a?b=1  ', 'https://x.org/a?b=1'],
    ['HTTP://X.ORG', 'HTTP://X.ORG'],
    ['mailto:me@x.org', 'mailto:me@x.org'],
    ['www.x.org', 'https://www.x.org'],
    ['javascript:alert(1)', null],
    ['JavaScript:alert(1)', null],
    ['data:text/html;base64,AAAA', null],
    ['vbscript:x', null],
    ['file:///etc/passwd', null],
    ['/relative', null],
    ['https://', null],
    ['https://x.org/"onmouseover=', null],
    ['https://x.org/<script>', null],
    ['mailto:nobody', null],
    ['www.', null],
  ])('%j → %j', (input, out) => expect(safeNoteHref(input)).toBe(out));
});

describe('checklists', () => {
  const notes = 'intro\n- [ ] one\n  - [x] two\n3. [X] three\n```\n- [ ] in code\n```';

  it.each<[number, string]>([
    [1, 'intro\n- [x] one\n  - [x] two\n3. [X] three\n```\n- [ ] in code\n```'],
    [2, 'intro\n- [ ] one\n  - [ ] two\n3. [X] three\n```\n- [ ] in code\n```'],
    [3, 'intro\n- [ ] one\n  - [x] two\n3. [ ] three\n```\n- [ ] in code\n```'],
    [0, notes],
    [5, notes],
    [99, notes],
  ])('toggles line %i', (line, out) => expect(toggleNoteCheckbox(notes, line)).toBe(out));

  it('counts items', () => {
    expect(noteChecklist(notes)).toEqual({ done: 2, total: 3 });
    expect(noteChecklist('no list')).toEqual({ done: 0, total: 0 });
  });
});

describe('plain text and preview', () => {
  const notes = '# Plan\nBuy **milk** and [bread](https://x.org)\n\n---\n- a\n- b\n```\n  raw  *x*\n```';

  it('drops markup', () => {
    expect(notesPlainText(notes)).toBe('Plan\nBuy milk and bread\na\nb\n  raw  *x*');
  });

  it('joins lines and cuts with an ellipsis', () => {
    expect(notesPreview(notes)).toBe('Plan · Buy milk and bread · a · b · raw *x*');
    expect(notesPreview(notes, 10)).toBe('Plan · Bu…');
    expect(notesPreview(notes, 8)).toBe('Plan ·…');
    expect(notesPreview('   \n ')).toBe('');
    expect(notesPreview('ab😀cd', 4)).toBe('ab…');
  });
});

describe('titleParts', () => {
  it.each<[string, { text: string; href?: string }[]]>([
    ['no links', [{ text: 'no links' }]],
    [
      'Read https://x.org/a, then www.y.org.',
      [{ text: 'Read ' }, { text: 'https://x.org/a', href: 'https://x.org/a' }, { text: ', then ' }, { text: 'www.y.org', href: 'https://www.y.org' }, { text: '.' }],
    ],
    ['(see https://en.x.org/Foo_(bar)))', [{ text: '(see ' }, { text: 'https://en.x.org/Foo_(bar)', href: 'https://en.x.org/Foo_(bar)' }, { text: '))' }]],
    ['«https://x.org»', [{ text: '«' }, { text: 'https://x.org', href: 'https://x.org' }, { text: '»' }]],
    ['www.a and http://', [{ text: 'www.a and http://' }]],
  ])('%j', (title, parts) => {
    expect(titleParts(title)).toEqual(parts);
    expect(
      titleParts(title)
        .map((p) => p.text)
        .join(''),
    ).toBe(title);
  });
});
