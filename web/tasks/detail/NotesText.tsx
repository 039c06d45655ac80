import type { MouseEvent, ReactNode } from 'react';
import { openLink } from '../../desktop';
import { t } from '../../i18n';
import { parseNotes, safeNoteHref, type InlineNode, type NoteBlock, type NoteListItem } from '../../model';

export interface NotesTextProps {
  readonly source: string;
  /** Ticks the check item on a line; without it the checks are read-only. */
  readonly onToggle?: (line: number) => void;
}

function openOutside(event: MouseEvent, href: string): void {
  event.preventDefault();
  event.stopPropagation();
  void openLink(href);
}

function Inline({ nodes }: { readonly nodes: readonly InlineNode[] }): ReactNode {
  return nodes.map((node, i) => {
    switch (node.type) {
      case 'text':
        return node.text;
      case 'code':
        return <code key={i}>{node.text}</code>;
      case 'bold':
        return (
          <strong key={i}>
            <Inline nodes={node.children} />
          </strong>
        );
      case 'italic':
        return (
          <em key={i}>
            <Inline nodes={node.children} />
          </em>
        );
      case 'strike':
        return (
          <s key={i}>
            <Inline nodes={node.children} />
          </s>
        );
      case 'link': {
        const href = safeNoteHref(node.href);
        if (!href) return <Inline key={i} nodes={node.children} />;
        return (
          <a key={i} href={href} onClick={(e) => openOutside(e, href)}>
            <Inline nodes={node.children} />
          </a>
        );
      }
    }
  });
}

/** Items nested by depth: each item holds the deeper items that follow it. */
interface ItemTree {
  readonly item: NoteListItem;
  readonly children: ItemTree[];
}

function nest(items: readonly NoteListItem[]): ItemTree[] {
  const roots: ItemTree[] = [];
  const stack: ItemTree[] = [];
  for (const item of items) {
    const node: ItemTree = { item, children: [] };
    while (stack.length > 0 && stack[stack.length - 1]!.item.depth >= item.depth) stack.pop();
    (stack.length > 0 ? stack[stack.length - 1]!.children : roots).push(node);
    stack.push(node);
  }
  return roots;
}

function ListItems({ nodes, ordered, start, onToggle }: { readonly nodes: readonly ItemTree[]; readonly ordered: boolean; readonly start: number; readonly onToggle?: (line: number) => void }) {
  const checklist = nodes.every((n) => n.item.checked !== null);
  const items = nodes.map(({ item, children }) => (
    <li key={item.line} className={item.checked !== null ? 'notes__check' : undefined}>
      {item.checked !== null && (
        <input
          type="checkbox"
          checked={item.checked}
          disabled={!onToggle}
          aria-label={t(item.checked ? 'detail.untickItem' : 'detail.tickItem')}
          onClick={(e) => e.stopPropagation()}
          onChange={() => onToggle?.(item.line)}
        />
      )}
      <span className={item.checked ? 'notes__done' : undefined}>
        <Inline nodes={item.inline} />
      </span>
      {children.length > 0 && <ListItems nodes={children} ordered={ordered} start={1} onToggle={onToggle} />}
    </li>
  ));
  const className = checklist ? 'notes__list notes__list--checks' : 'notes__list';
  return ordered ? (
    <ol className={className} start={start}>
      {items}
    </ol>
  ) : (
    <ul className={className}>{items}</ul>
  );
}

function Block({ block, onToggle }: { readonly block: NoteBlock; readonly onToggle?: (line: number) => void }) {
  switch (block.type) {
    case 'paragraph':
      return (
        <p>
          <Inline nodes={block.inline} />
        </p>
      );
    case 'quote':
      return (
        <blockquote>
          <Inline nodes={block.inline} />
        </blockquote>
      );
    case 'heading': {
      const Tag = (['h3', 'h4', 'h5'] as const)[block.level - 1]!;
      return (
        <Tag>
          <Inline nodes={block.inline} />
        </Tag>
      );
    }
    case 'rule':
      return <hr />;
    case 'code':
      return (
        <pre>
          <code>{block.text}</code>
        </pre>
      );
    case 'list':
      return <ListItems nodes={nest(block.items)} ordered={block.ordered} start={block.start} onToggle={onToggle} />;
  }
}

/** Notes drawn from their parsed blocks: never inserted as markup. */
export function NotesText({ source, onToggle }: NotesTextProps) {
  return (
    <div className="notes">
      {parseNotes(source).map((block, i) => (
        <Block key={i} block={block} onToggle={onToggle} />
      ))}
    </div>
  );
}
