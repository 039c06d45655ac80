// The summary's preview: its own small Markdown, turned into HTML with every text escaped first.
import { escapeHtml } from './exportText';

function inline(text: string): string {
  return escapeHtml(text)
    .replace(/\*\*(.+?)\*\*/g, '<strong>$1</strong>')
    .replace(/(^|[\s(])_(.+?)_(?=$|[\s).,;:!?])/g, '$1<em>$2</em>');
}

function checkbox(text: string): string {
  return text.replace(/^\[x\] /, '☑ ').replace(/^\[ \] /, '☐ ');
}

/** The summary Markdown as HTML: headings, list items (nested when indented), quotations and paragraphs. */
export function summaryHtml(markdown: string): string {
  const out: string[] = [];
  let inList = false;
  const closeList = () => {
    if (inList) out.push('</ul>');
    inList = false;
  };
  for (const line of markdown.split('\n')) {
    const heading = /^(#{1,3}) (.*)$/.exec(line);
    const item = /^( *)- (.*)$/.exec(line);
    const quote = /^ *> ?(.*)$/.exec(line);
    if (line.trim() === '') closeList();
    else if (heading) {
      closeList();
      const level = heading[1]!.length;
      out.push(`<h${level}>${inline(heading[2]!)}</h${level}>`);
    } else if (item) {
      if (!inList) out.push('<ul>');
      inList = true;
      out.push(`<li${item[1]!.length > 0 ? ' class="nested"' : ''}>${inline(checkbox(item[2]!))}</li>`);
    } else if (quote) {
      // A list holds only items: the quotation closes it, and the next item opens a new one.
      closeList();
      out.push(`<blockquote>${inline(quote[1]!)}</blockquote>`);
    } else {
      closeList();
      out.push(`<p>${inline(line)}</p>`);
    }
  }
  closeList();
  return out.join('');
}
