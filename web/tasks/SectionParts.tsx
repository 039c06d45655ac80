import { ChevronDown, ChevronRight, MoreHorizontal } from 'lucide-react';
import { useRef, useState } from 'react';
import { t } from '../i18n';
import { SECTION_NAME_MAX, type Section, type Task } from '../model';
import { ask } from '../shell';
import { store } from '../store';
import { MenuButton, IconButton } from '../ui';

export interface NameFieldProps {
  readonly initial: string;
  readonly onDone: (name: string | null) => void;
  readonly className?: string;
}

/** A one-line name field: Enter or leaving keeps the text, Escape gives it up. */
export function NameField({ initial, onDone, className }: NameFieldProps) {
  const [text, setText] = useState(initial);
  const finished = useRef(false);
  const finish = (name: string | null) => {
    if (finished.current) return;
    finished.current = true;
    onDone(name);
  };
  return (
    <input
      className={className ?? 'section-name-field field'}
      value={text}
      autoFocus
      maxLength={SECTION_NAME_MAX}
      aria-label={t('sections.nameLabel')}
      placeholder={t('sections.namePlaceholder')}
      onChange={(e) => setText(e.target.value)}
      onBlur={() => finish(text)}
      onKeyDown={(e) => {
        if (e.key === 'Enter') {
          e.preventDefault();
          finish(text);
        } else if (e.key === 'Escape') {
          e.preventDefault();
          finish(null);
        }
      }}
    />
  );
}

/** The field that adds a section before `beforeId` (null: at the end). */
export function AddSectionField({ listId, beforeId, onClose }: { readonly listId: string; readonly beforeId: string | null; readonly onClose: () => void }) {
  return (
    <NameField
      initial=""
      className="section-name-field section-name-field--new field"
      onDone={(name) => {
        if (name !== null && name.trim() !== '') store.getState().addSection(listId, name.trim(), beforeId);
        onClose();
      }}
    />
  );
}

export async function deleteSectionAsking(listId: string, section: Section, openTasks: number): Promise<void> {
  if (openTasks > 0) {
    const answer = await ask({
      title: t('sections.deleteQuestion', { name: section.name }),
      message: t('sections.deleteBody'),
      confirmLabel: t('sections.delete'),
      danger: true,
    });
    if (answer === false) return;
  }
  store.getState().deleteSection(listId, section.id);
}

export interface SectionHeadProps {
  readonly listId: string;
  readonly section: Section;
  readonly tasks: readonly Task[];
  /** Absent where sections do not fold (board columns). */
  readonly fold?: { readonly collapsed: boolean; readonly toggle: () => void };
  readonly canEdit: boolean;
  /** Opens an add-section field after this section. */
  readonly onAddBelow: () => void;
}

/** A section's heading: fold button, name (or its editor), open count and menu. */
export function SectionHead({ listId, section, tasks, fold, canEdit, onAddBelow }: SectionHeadProps) {
  const [renaming, setRenaming] = useState(false);
  const open = tasks.filter((task) => task.status === 'open').length;
  const Chevron = fold?.collapsed ? ChevronRight : ChevronDown;
  const foldLabel = t(fold?.collapsed ? 'sections.show' : 'sections.hide', { name: section.name });
  return (
    <div className="section-head">
      {fold && <IconButton label={foldLabel} icon={Chevron} className="section-head__fold" aria-expanded={!fold.collapsed} onClick={fold.toggle} />}
      {renaming ? (
        <NameField
          initial={section.name}
          onDone={(name) => {
            setRenaming(false);
            if (name !== null && name.trim() !== '' && name.trim() !== section.name) store.getState().renameSection(listId, section.id, name.trim());
          }}
        />
      ) : (
        <h3 className="section-head__name" data-drag-handle={canEdit ? `section:${section.id}` : undefined}>
          {section.name}
        </h3>
      )}
      <span className="section-head__count">{open > 0 ? open : ''}</span>
      {canEdit && (
        <MenuButton
          className="icon-btn section-head__menu"
          label={t('sections.options', { name: section.name })}
          items={[
            { kind: 'action', label: t('sections.rename'), run: () => setRenaming(true) },
            { kind: 'action', label: t('sections.addBelow'), run: onAddBelow },
            { kind: 'separator' },
            { kind: 'action', label: t('sections.delete'), danger: true, run: () => void deleteSectionAsking(listId, section, open) },
          ]}
        >
          <MoreHorizontal size={16} aria-hidden />
        </MenuButton>
      )}
    </div>
  );
}
