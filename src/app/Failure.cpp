#include "app/Failure.h"

Failure::Failure(QString message)
    : m_message(std::move(message))
    , m_utf8(m_message.toStdString())
{}
