import { useEffect, useState, type KeyboardEvent } from 'react';
import { t } from '../i18n';
import { answerAsk, typedWordMatches, usePendingAsk } from './ask';
import { ModalDialog } from './ModalDialog';

/** The confirmation and one-line prompt behind `ask` and `askText`; mounted once by the frame. */
export function ConfirmDialog() {
  const pending = usePendingAsk();
  const request = pending?.request;
  const [text, setText] = useState('');
  useEffect(() => setText(pending?.request.input?.value ?? ''), [pending]);

  if (!pending || !request) return <ModalDialog open={false} onClose={() => undefined} />;
  const { id } = pending;
  const cancel = () => answerAsk(id, false);
  const blocked = request.mustType !== undefined && !typedWordMatches(text, request.mustType);
  const confirm = () => {
    if (!blocked) answerAsk(id, request.input ? text : 'ok');
  };
  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === 'Enter' && !event.nativeEvent.isComposing) {
      event.preventDefault();
      confirm();
    }
  };
  const withInput = request.input !== undefined || request.mustType !== undefined;

  return (
    <ModalDialog open label={request.title} width={420} className="dialog--confirm" staysOpen onClose={cancel}>
      <h2 className="confirm__title">{request.title}</h2>
      {request.message && <p className="confirm__message">{request.message}</p>}
      {withInput && (
        <input
          className="confirm__input field"
          type="text"
          aria-label={request.input?.label ?? request.title}
          placeholder={request.mustType}
          value={text}
          onChange={(e) => setText(e.target.value)}
          onKeyDown={onKeyDown}
        />
      )}
      <div className="confirm__buttons">
        <button type="button" className="btn" autoFocus={!withInput} onClick={cancel}>
          {request.cancelLabel ?? t('common.cancel')}
        </button>
        {request.alternative && (
          <button type="button" className="btn" onClick={() => answerAsk(id, request.alternative!.value)}>
            {request.alternative.label}
          </button>
        )}
        <button type="button" className={request.danger ? 'btn btn--danger' : 'btn btn--primary'} disabled={blocked} onClick={confirm}>
          {request.confirmLabel ?? t('dialog.ok')}
        </button>
      </div>
    </ModalDialog>
  );
}
