import { X } from 'lucide-react';
import { useState } from 'react';
import { t } from '../../i18n';
import { suggestTags, type Task } from '../../model';
import { useCommitOnUnmount } from '../../shell';
import { store } from '../../store';
import { IconButton } from '../../ui';
import { typedTags, withTags } from './detailRules';

/** The task's tags as chips, and a field that adds more, suggesting the tags in use. */
export function TagsField({ task, tagNames, mayEdit }: { readonly task: Task; readonly tagNames: readonly string[]; readonly mayEdit: boolean }) {
  const [text, setText] = useState('');
  const suggestions =
    text.trim() === ''
      ? []
      : suggestTags(
          text,
          tagNames.filter((name) => !task.tags.includes(name)),
        );
  const addNames = (names: readonly string[]) => {
    if (names.length === 0) return;
    store.getState().ensureTags(names);
    store.getState().updateTask(task.id, { tags: withTags(task.tags, names) });
    setText('');
  };
  const take = () => addNames(suggestions.length > 0 ? [suggestions[0]!] : typedTags(text));
  useCommitOnUnmount(() => addNames(typedTags(text)));
  if (!mayEdit && task.tags.length === 0) return null;
  return (
    <section className="task-detail__group" aria-label={t('detail.tags')}>
      <h3>{t('detail.tags')}</h3>
      <div className="tag-chips">
        {task.tags.map((tag) => (
          <span key={tag} className="chip">
            #{tag}
            <IconButton label={t('detail.removeTag', { name: tag })} icon={X} small iconSize={12} onClick={() => store.getState().updateTask(task.id, { tags: task.tags.filter((x) => x !== tag) })} />
          </span>
        ))}
        {mayEdit && (
          <input
            aria-label={t('detail.addTags')}
            placeholder={task.tags.length > 0 ? t('detail.addTag') : t('detail.addTags')}
            list={`tag-suggestions-${task.id}`}
            value={text}
            onChange={(e) => setText(e.target.value)}
            onBlur={() => addNames(typedTags(text))}
            onKeyDown={(e) => {
              if (e.key === 'Enter' || e.key === ',' || (e.key === 'Tab' && text.trim() !== '')) {
                e.preventDefault();
                take();
              } else if (e.key === 'Backspace' && text === '' && task.tags.length > 0) {
                store.getState().updateTask(task.id, { tags: task.tags.slice(0, -1) });
              }
            }}
          />
        )}
        <datalist id={`tag-suggestions-${task.id}`}>
          {suggestions.map((name) => (
            <option key={name} value={name} />
          ))}
        </datalist>
      </div>
    </section>
  );
}
